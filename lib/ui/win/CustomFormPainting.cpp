// The form's painting: OnPaint inside a paint cycle.
#include "CustomForm.h"

namespace ui::win {
namespace {

// Ends painting however the paint handler leaves.
class TPaintScope {
public:
    explicit TPaintScope(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
    ~TPaintScope() { EndPaint(window_, &paint_); }
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

}  // namespace

void TCustomForm::Paint() {
    TPaintScope scope(Handle());
    Deliver(OnPaint);
}

}  // namespace ui::win
