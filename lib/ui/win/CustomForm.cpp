#include "CustomForm.h"

#include "Application.h"
#include "ColorProperty.h"
#include "Dpi.h"
#include "ExceptionBoundary.h"
#include "Painting.h"
#include "ReadContext.h"
#include "Reader.h"
#include "ResourceDescriptionSource.h"
#include "StandardClasses.h"
#include "Utf16.h"

namespace ui::win {
namespace {

constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

void Deliver(const core::TNotifyEvent& event, core::TObject* sender) {
    if (event) event(sender);
}

// Ends painting however the paint handler leaves.
class TPaintScope {
public:
    explicit TPaintScope(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
    ~TPaintScope() { EndPaint(window_, &paint_); }
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

}  // namespace

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCustomForm, TWinControl)

TCustomForm::TCustomForm(core::TComponent* owner) : TWinControl(owner) {
    SetParentFont(false);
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
    CallGuarded([this] { Deliver(OnCreate, this); });
    if (Visible()) ShowWindow(Handle(), SW_SHOW);
}

void TCustomForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (HandleAllocated()) SetWindowTextW(Handle(), Widen(caption_).c_str());
}

SIZE TCustomForm::ClientSize() const {
    return HandleAllocated() ? TWinControl::ClientSize() : SIZE{clientWidth_.Value(), clientHeight_.Value()};
}

void TCustomForm::SetClientSize(int width, int height) {
    clientWidth_.Set(width, Scale());
    clientHeight_.Set(height, Scale());
    if (HandleAllocated()) ResizeToClient();
}

void TCustomForm::Close() {
    Hide();
    if (Application.MainForm() == this) Application.Terminate();
}

void TCustomForm::SelectNext(bool backward) {
    if (const HWND next = GetNextDlgTabItem(Handle(), GetFocus(), backward)) ::SetFocus(next);
}

void TCustomForm::ScaleTo(const TScale& scale) {
    clientWidth_.Rescale(scale);
    clientHeight_.Rescale(scale);
    TWinControl::ScaleTo(scale);
}

void TCustomForm::CreateParams(TCreateParams& params) {
    params.className = Widen(ClassType().name);
    params.caption = Widen(caption_);
    params.style = FormStyle;
    params.exStyle = WS_EX_CONTROLPARENT;
    if (Application.OwnsTaskbarButton(*this)) params.exStyle |= WS_EX_APPWINDOW;
    params.x = params.y = CW_USEDEFAULT;  // the system's default place
    const SIZE size =
        WindowSizeForClient({clientWidth_.Value(), clientHeight_.Value()}, FormStyle, WS_EX_CONTROLPARENT, dpi_);
    params.width = size.cx;
    params.height = size.cy;
    params.parent = Application.OwnerWindowFor(*this);
}

void TCustomForm::CreateWnd() {
    // Sizes are stored at PixelsPerInch. Scaled beforehand to the DPI where
    // the window most likely opens, it is made at its size; a monitor with
    // another DPI scales and sizes it again.
    dpi_ = static_cast<int>(SystemDpi());
    ScaleTo({dpi_, pixelsPerInch_});
    TWinControl::CreateWnd();
    const int dpi = static_cast<int>(DpiForWindow(Handle()));
    if (dpi == dpi_) return;
    dpi_ = dpi;
    ScaleTo({dpi_, pixelsPerInch_});
    ResizeToClient();
}

void TCustomForm::ResizeToClient() {
    const SIZE client{clientWidth_.Value(), clientHeight_.Value()};
    const SIZE size = WindowSizeForClient(client, FormStyle, WS_EX_CONTROLPARENT, dpi_);
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system moved the window to a monitor with another DPI. Every size
// follows from its stored value, so a return to the stored DPI restores them.
void TCustomForm::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    ScaleTo({dpi_, pixelsPerInch_});
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCustomForm::BoundsChanged() {
    // A form keeps its system-chosen place; only its client size is stored.
}

void TCustomForm::VisibleChanged() {
    if (HandleAllocated()) ShowWindow(Handle(), Visible() ? SW_SHOWNORMAL : SW_HIDE);
}

void TCustomForm::Activated() {
    FocusActiveControl();
    if (Application.FormActivated(*this)) Deliver(OnActivate, this);
}

void TCustomForm::FocusActiveControl() {
    HWND target = activeControl_;
    if (target == nullptr || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    ::SetFocus(target != nullptr ? target : Handle());
}

void TCustomForm::Paint() {
    TPaintScope scope(Handle());
    Deliver(OnPaint, this);
}

LRESULT TCustomForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            // lParam 0: an explicit show, not an owner being restored.
            if (wParam != FALSE && lParam == 0 && !IsWindowVisible(Handle())) {
                SetVisibleSilently(true);
                Deliver(OnShow, this);
            } else if (wParam == FALSE && lParam == 0) {
                SetVisibleSilently(false);
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(Handle(), focus)) activeControl_ = focus;
            } else if (HIWORD(wParam) == 0) {  // not minimized
                Activated();
            }
            return 0;
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: FillClientArea(Handle(), reinterpret_cast<HDC>(wParam), color_); return 1;
        case WM_CLOSE: Close(); return 0;
        case WM_DPICHANGED: DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
        default: break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

void TCustomForm::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                               core::TReadContext& context) {
    if (name == "Caption") {
        caption_ = context.String(property);
    } else if (name == "ClientWidth") {
        clientWidth_.Set(context.Integer(property, 0, MaxCoordinate), Scale());
    } else if (name == "ClientHeight") {
        clientHeight_.Set(context.Integer(property, 0, MaxCoordinate), Scale());
    } else if (name == "Color") {
        color_ = ReadColor(property, context);
    } else if (name == "OldCreateOrder") {
        if (context.Boolean(property))
            context.Fail(property, "only the creation event after loading (False) is supported");
    } else if (name == "PixelsPerInch") {
        pixelsPerInch_ = context.Integer(property, 24, 960);
    } else if (name == "TextHeight") {
        // Checked only: the height of the designer's font, for scaling by
        // text; this form scales by PixelsPerInch and its monitor's DPI instead.
        context.Integer(property, 1, 1000);
    } else if (name == "OnCreate") {
        OnCreate = context.Event(property);
    } else if (name == "OnShow") {
        OnShow = context.Event(property);
    } else if (name == "OnActivate") {
        OnActivate = context.Event(property);
    } else if (name == "OnPaint") {
        OnPaint = context.Event(property);
    } else {
        TWinControl::ReadProperty(name, property, context);
    }
}

}  // namespace ui::win
