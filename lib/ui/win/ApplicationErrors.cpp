// An error raised while the application handles a message: reported to the
// user, and the message loop goes on (ExceptionBoundary.h).
#include "Application.h"
#include "ErrorBox.h"
#include "ErrorText.h"

namespace ui::win {

void TApplication::HandleException(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (ErrorReport)
                ErrorReport(e);
            else
                ShowException(e);
        }
    } catch (...) {
        // The handler itself failed, or the error is not a std::exception: still report, never unwind.
        ShowErrorBox(nullptr, ErrorText(std::current_exception()), MB_TASKMODAL);
    }
}

// Owned by a hidden form, the box would be kept off the taskbar, and closing
// it would activate that form before it shows: until the main form shows,
// the box is a window of its own.
void TApplication::ShowException(const std::exception& error) const {
    const bool mainFormShows =
        mainForm_ != nullptr && mainForm_->HandleAllocated() && IsWindowVisible(mainForm_->Handle());
    ShowErrorBox(mainFormShows ? mainForm_->Handle() : nullptr, error.what(), 0);
}

}  // namespace ui::win
