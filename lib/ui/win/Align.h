#pragma once

namespace ui::win {

// How a control follows its parent's client area when the parent is resized:
// not at all, or spanning its top (a cool bar). No description needs more.
enum class TAlign { alNone, alTop };

}  // namespace ui::win
