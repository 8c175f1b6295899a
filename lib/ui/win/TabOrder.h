#pragma once
// Siblings' tab order, which Windows keeps in their z-order.

#include <vector>

namespace ui::win {

class TControl;
class TWinControl;

// The controls by TabOrder, those without one last, each in its place among
// its equals.
std::vector<TControl*> InTabOrder(std::vector<TControl*> controls);

// Puts the window of `control` after its siblings' windows that come before
// it in tab order.
void PlaceInTabOrder(const TWinControl& control);

}  // namespace ui::win
