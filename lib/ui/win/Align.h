#pragma once

namespace ui::win {

// How a control follows its parent's client area when the parent is resized.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

}  // namespace ui::win
