#include "CustomForm.h"

#include "Application.h"
#include "ExceptionBoundary.h"
#include "Painting.h"
#include "Reader.h"
#include "ResourceDescriptionSource.h"
#include "StandardClasses.h"
#include "Utf16.h"

namespace ui::win {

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
    CallGuarded([this] { Deliver(OnCreate); });
    if (Visible()) ShowWindow(Handle(), SW_SHOW);
}

void TCustomForm::Deliver(const core::TNotifyEvent& event) {
    if (event) event(this);
}

void TCustomForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (HandleAllocated()) SetWindowTextW(Handle(), Widen(caption_).c_str());
}

void TCustomForm::Close() {
    Hide();
    if (Application.MainForm() == this) Application.Terminate();
}

void TCustomForm::CreateParams(TCreateParams& params) {
    params.className = Widen(ClassType().name);
    params.caption = Widen(caption_);
    params.style = FormStyle;
    params.exStyle = FormExStyle;
    if (Application.OwnsTaskbarButton(*this)) params.exStyle |= WS_EX_APPWINDOW;
    params.x = params.y = CW_USEDEFAULT;  // the system's default place
    const SIZE size = WindowSizeForClientSize();
    params.width = size.cx;
    params.height = size.cy;
    params.parent = Application.OwnerWindowFor(*this);
}

void TCustomForm::BoundsChanged() {
    // A form keeps its system-chosen place; only its client size is stored.
}

void TCustomForm::VisibleChanged() {
    if (HandleAllocated()) ShowWindow(Handle(), Visible() ? SW_SHOWNORMAL : SW_HIDE);
}

LRESULT TCustomForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            // lParam 0: an explicit show, not an owner being restored.
            if (wParam != FALSE && lParam == 0 && !IsWindowVisible(Handle())) {
                SetVisibleSilently(true);
                Deliver(OnShow);
            } else if (wParam == FALSE && lParam == 0) {
                SetVisibleSilently(false);
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE)
                Deactivated();
            else if (HIWORD(wParam) == 0)  // not minimized
                Activated();
            return 0;
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: FillClientArea(Handle(), reinterpret_cast<HDC>(wParam), color_); return 1;
        case WM_CLOSE: Close(); return 0;
        case WM_DPICHANGED: DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
        default: break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

}  // namespace ui::win
