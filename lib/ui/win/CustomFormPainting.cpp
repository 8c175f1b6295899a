// The form's painting: OnPaint inside a paint cycle.
#include "CustomForm.h"

#include "ResetOnExit.h"

namespace ui::win {

// Painting ends however the paint handler leaves.
void TCustomForm::Paint() {
    const HWND window = Handle();
    PAINTSTRUCT paint{};
    BeginPaint(window, &paint);
    const core::TResetOnExit endPaint([window, &paint] { EndPaint(window, &paint); });
    Deliver(OnPaint);
}

}  // namespace ui::win
