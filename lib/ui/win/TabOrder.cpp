/*
 * Sorts siblings by tab order and slots a single window into the matching place in the z-order.
 */
#include "TabOrder.h"

#include <algorithm>
#include <climits>

#include "WinControl.h"

namespace ui::win {

std::vector<TControl*> InTabOrder(std::vector<TControl*> controls) {
    std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
        // A negative order sorts as INT_MAX: orders 2, -1, 0 come out as 0, 2, -1.
        const auto key = [](const TControl* c) { return c->TabOrder() < 0 ? INT_MAX : c->TabOrder(); };
        return key(a) < key(b);
    });
    return controls;
}

void PlaceInTabOrder(const TWinControl& control) {
    // Stays HWND_TOP when no earlier sibling has a window, which makes this one first.
    HWND after = HWND_TOP;
    for (TControl* sibling : InTabOrder(control.Parent()->Controls())) {
        if (sibling == &control) break;
        const TWinControl* windowed = core::ClassCast<TWinControl>(sibling);
        if (windowed != nullptr && windowed->WindowHandle() != nullptr) after = windowed->WindowHandle();
    }
    SetWindowPos(control.WindowHandle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace ui::win
