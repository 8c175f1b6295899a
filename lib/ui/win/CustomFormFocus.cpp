// The control that gets the focus back when the form is activated again:
// the one that had it when the form was last deactivated.
#include "CustomForm.h"

namespace ui::win {

void TCustomForm::RememberFocus() {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(Handle(), focus)) activeControl_ = focus;
}

void TCustomForm::FocusActiveControl() {
    HWND target = activeControl_;
    if (target == nullptr || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    ::SetFocus(target != nullptr ? target : Handle());
}

}  // namespace ui::win
