// The form's DPI handling: sizes stored at PixelsPerInch, shown at the DPI of
// the monitor the window is on.
#include "CustomForm.h"

#include "Dpi.h"

namespace ui::win {

SIZE TCustomForm::ClientSize() const {
    return HandleAllocated() ? TWinControl::ClientSize() : SIZE{clientWidth_.Value(), clientHeight_.Value()};
}

void TCustomForm::SetClientSize(int width, int height) {
    clientWidth_.Set(width, Scale());
    clientHeight_.Set(height, Scale());
    if (HandleAllocated()) ResizeToClient();
}

void TCustomForm::ScaleTo(const TScale& scale) {
    clientWidth_.Rescale(scale);
    clientHeight_.Rescale(scale);
    TWinControl::ScaleTo(scale);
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
    const SIZE size = WindowSizeForClientSize();
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE TCustomForm::WindowSizeForClientSize() const {
    return WindowSizeForClient({clientWidth_.Value(), clientHeight_.Value()}, FormStyle, FormExStyle, dpi_);
}

// The system moved the window to a monitor with another DPI. Every size
// follows from its stored value, so a return to the stored DPI restores them.
void TCustomForm::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    ScaleTo({dpi_, pixelsPerInch_});
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui::win
