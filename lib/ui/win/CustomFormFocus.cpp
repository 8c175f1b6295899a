// Where the focus goes in a form: the next control in tab order, and back to
// the control that had it when the form is activated again.
#include "CustomForm.h"

namespace ui::win {

void TCustomForm::SelectNext(bool backward) {
    if (const HWND next = GetNextDlgTabItem(Handle(), GetFocus(), backward)) ::SetFocus(next);
}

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
