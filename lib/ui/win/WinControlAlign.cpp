// The layout of aligned children in a control's client area.
#include "WinControl.h"

namespace ui::win {

SIZE TWinControl::ClientSize() const {
    RECT client{0, 0, Width(), Height()};
    if (handle_ != nullptr) GetClientRect(handle_, &client);
    return {client.right, client.bottom};
}

void TWinControl::AlignControls() {
    const SIZE client = ClientSize();
    int top = 0;
    for (TControl* control : controls_) {
        if (!control->Visible() || control->Align() != TAlign::alTop) continue;
        const int height = control->Height();
        control->PlaceAligned({0, top, client.cx, top + height});
        top += height;
    }
}

}  // namespace ui::win
