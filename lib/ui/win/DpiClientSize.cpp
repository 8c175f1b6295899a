#include "DpiClientSize.h"

namespace ui::win {

TScale TDpiClientSize::ShowAt(int dpi) {
    shown_ = {dpi, designDpi_};
    width_.Rescale(shown_);
    height_.Rescale(shown_);
    return shown_;
}

SIZE TDpiClientSize::WindowSize(DWORD style, DWORD exStyle) const {
    return WindowSizeForClient(Size(), style, exStyle, static_cast<UINT>(shown_.dpi));
}

}  // namespace ui::win
