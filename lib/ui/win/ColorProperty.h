#pragma once
// A colour stored in a description.

#include "Color.h"

namespace ui::core {
struct TPropertyNode;
class TReadContext;
}  // namespace ui::core

namespace ui::win {

// A colour name (clBtnFace) or an RGB integer.
TColor ReadColor(const core::TPropertyNode& property, const core::TReadContext& context);

}  // namespace ui::win
