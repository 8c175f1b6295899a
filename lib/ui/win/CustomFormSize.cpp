// The form's client size: stored at PixelsPerInch, shown at the DPI of the
// monitor the window is on, which every other stored size follows.
#include "CustomForm.h"

#include "Dpi.h"

namespace ui::win {

SIZE TCustomForm::ClientSize() const { return HandleAllocated() ? TWinControl::ClientSize() : clientSize_.Size(); }

void TCustomForm::SetClientSize(int width, int height) {
    clientSize_.SetWidth(width, Scale());
    clientSize_.SetHeight(height, Scale());
    if (HandleAllocated()) ResizeToClient();
}

void TCustomForm::ShowAtDpi(int dpi) { TWinControl::ScaleTo(clientSize_.ShowAt(dpi)); }

SIZE TCustomForm::WindowSize() const {
    return WindowSizeForClient(clientSize_.Size(), FormStyle, FormExStyle, static_cast<UINT>(Scale().dpi));
}

void TCustomForm::ResizeToClient() {
    const SIZE size = WindowSize();
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system moved the window to a monitor with another DPI. Every size
// follows from its stored value, so a return to the stored DPI restores them.
void TCustomForm::DpiChanged(int dpi, const RECT& suggested) {
    ShowAtDpi(dpi);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui::win
