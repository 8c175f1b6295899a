/*
 * Loads a form from its description, makes its window at the right DPI and turns window messages
 * into the form's events. Create reads the properties first because the window's class, size and
 * scale depend on them; CreateNew then makes the window, fires OnCreate and shows the form if
 * Visible is set. From then on WndProc keeps Visible in step with the window, and saves and
 * restores the focus as the form is deactivated and activated.
 */
#include "CustomForm.h"

#include "Application.h"
#include "ColorProperty.h"
#include "Dpi.h"
#include "ExceptionBoundary.h"
#include "Painting.h"
#include "ReadContext.h"
#include "Reader.h"
#include "ResetOnExit.h"
#include "ResourceDescriptionSource.h"
#include "StandardClasses.h"
#include "Utf16.h"

namespace ui::win {
namespace {

// ReadProperty looks here after the form's own property names; a further event of the form needs a
// row to be readable.
constexpr core::TEventName<TCustomForm> Events[] = {
    {"OnCreate", &TCustomForm::OnCreate},
    {"OnShow", &TCustomForm::OnShow},
    {"OnActivate", &TCustomForm::OnActivate},
    {"OnPaint", &TCustomForm::OnPaint},
};

}  // namespace

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCustomForm, TWinControl)

TCustomForm::TCustomForm(core::TComponent* owner) : TWinControl(owner) {
    SetParentFont(false);
    // Controls start visible; a form stays hidden until its description or the program shows it,
    // so OnCreate can run first.
    SetVisible(false);
}

TCustomForm::~TCustomForm() { Application.FormDestroyed(*this); }

void TCustomForm::Create(const core::TReader& reader) {
    reader.Load(*this);
    CreateNew();
}

void TCustomForm::Create() { Create(core::TReader(StandardClasses(), ExecutableDescriptions())); }

void TCustomForm::CreateNew() {
    HandleNeeded();
    CallGuarded([this] { core::Fire(OnCreate, *this); });
    // Tested after OnCreate, so a handler that clears Visible keeps the form hidden.
    if (Visible()) ShowWindow(Handle(), SW_SHOW);
}

// Closing only hides the form, so it can be shown again; closing the main form also ends the
// application.
void TCustomForm::Close() {
    Hide();
    if (Application.MainForm() == this) Application.Terminate();
}

void TCustomForm::CreateParams(TCreateParams& params) {
    params.className = Widen(ClassType().name);
    params.style = FormStyle;
    params.exStyle = FormExStyle;
    // This style gives even an owned window a taskbar button.
    if (Application.OwnsTaskbarButton(*this)) params.exStyle |= WS_EX_APPWINDOW;
    params.x = params.y = CW_USEDEFAULT;  // the system's default place
    const SIZE size = WindowSize();
    params.width = size.cx;
    params.height = size.cy;
    params.parent = Application.OwnerWindowFor(*this);
}

// Scaled beforehand to the DPI where the window most likely opens, it is made
// at its size; a monitor with another DPI scales and sizes it again.
void TCustomForm::CreateWnd() {
    ShowAtDpi(static_cast<int>(SystemDpi()));
    TWinControl::CreateWnd();
    const int dpi = static_cast<int>(DpiForWindow(Handle()));
    // If the system DPI is 96 and the window opens at 144, the form is scaled to 96 before
    // creation and to 144 here, then resized to fit.
    if (dpi == Scale().dpi) return;
    ShowAtDpi(dpi);
    ResizeToClient();
}

void TCustomForm::BoundsChanged() {
    // A form keeps its system-chosen place; only its client size is stored.
}

void TCustomForm::VisibleChanged() {
    // Without a window only the flag changes, and CreateNew acts on it later.
    if (HandleAllocated()) ShowWindow(Handle(), Visible() ? SW_SHOWNORMAL : SW_HIDE);
}

LRESULT TCustomForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            // lParam 0: an explicit show, not an owner being restored.
            if (wParam != FALSE && lParam == 0 && !IsWindowVisible(Handle())) {
                // The message comes before the window appears, so showing a visible form again
                // fires no second OnShow. SetVisible would call ShowWindow again from inside this
                // message.
                SetVisibleSilently(true);
                core::Fire(OnShow, *this);
            } else if (wParam == FALSE && lParam == 0) {
                SetVisibleSilently(false);
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                RememberFocus();
            } else if (HIWORD(wParam) == 0) {  // not minimized
                FocusActiveControl();
                if (Application.FormActivated(*this)) core::Fire(OnActivate, *this);
            }
            // Not passed on: the default handling would move the focus to the form itself.
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            BeginPaint(Handle(), &paint);
            // Ends the painting even when the OnPaint handler throws.
            const core::TResetOnExit endPaint([this, &paint] { EndPaint(Handle(), &paint); });
            core::Fire(OnPaint, *this);
            return 0;
        }
        case WM_ERASEBKGND: FillClientArea(Handle(), reinterpret_cast<HDC>(wParam), color_); return 1;
        // The default handling would destroy the window, while Close keeps it.
        case WM_CLOSE: Close(); return 0;
        case WM_DPICHANGED: DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
        default: break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

void TCustomForm::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                               core::TReadContext& context) {
    if (name == "ClientWidth") {
        clientSize_.SetWidth(context.Integer(property, 0, MaxCoordinate), Scale());
    } else if (name == "ClientHeight") {
        clientSize_.SetHeight(context.Integer(property, 0, MaxCoordinate), Scale());
    } else if (name == "PixelsPerInch") {
        clientSize_.SetDesignDpi(context.Integer(property, 24, 960));
    } else if (name == "Color") {
        color_ = ReadColor(property, context);
    } else if (name == "OldCreateOrder") {
        // CreateNew fires OnCreate after loading anyway, so False needs no storing.
        if (context.Boolean(property))
            context.Fail(property, "only the creation event after loading (False) is supported");
    } else if (name == "TextHeight") {
        // Checked only: the height of the designer's font, for scaling by
        // text; this form scales by PixelsPerInch and its monitor's DPI instead.
        context.Integer(property, 1, 1000);
    } else if (!context.ReadEvent(*this, Events, name, property)) {
        TWinControl::ReadProperty(name, property, context);
    }
}

}  // namespace ui::win
