/*
 * Turns a TColor into a COLORREF, asking Windows for system colours at each call.
 */
#include "Color.h"

namespace ui::win {

COLORREF ColorToRGB(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0xFF000000u) return GetSysColor(static_cast<int>(bits & 0xFFu));
    return bits & 0x00FFFFFFu;
}

}  // namespace ui::win
