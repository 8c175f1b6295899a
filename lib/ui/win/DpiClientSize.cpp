/*
 * Rescales both client lengths from the design DPI to the one shown.
 */
#include "DpiClientSize.h"

namespace ui::win {

TScale TDpiClientSize::ShowAt(int dpi) {
    const TScale shown{dpi, designDpi_};
    width_.Rescale(shown);
    height_.Rescale(shown);
    return shown;
}

}  // namespace ui::win
