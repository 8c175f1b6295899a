#include "ErrorReport.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "Application.h"
#include "Utf16.h"

namespace ui::win {
namespace {

// The error's own message, or a plain description when it has none.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of unknown type";
    }
}

void ShowErrorBox(HWND owner, std::string_view text, UINT modality) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(Application.Title()).c_str(), MB_OK | MB_ICONERROR | modality);
}

}  // namespace

void HandleException(std::exception_ptr error) noexcept { Application.HandleException(error); }

void TApplication::HandleException(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (OnException)
                OnException(e);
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

void ReportUnhandledError() noexcept {
    const std::exception_ptr error = std::current_exception();
    ShowErrorBox(nullptr, error ? ErrorText(error) : "the program ended abnormally", MB_TASKMODAL);
    ExitProcess(1);
}

}  // namespace ui::win

// The C++ runtime's own default handler prints to a console this program
// does not have and brings a symbol demangler of some 45 KB along. Defining
// it here keeps that out of the executable and makes ours the default from
// the first instruction, before TApplication::Initialize installs it too.
namespace __gnu_cxx {
void __verbose_terminate_handler() { ui::win::ReportUnhandledError(); }
}  // namespace __gnu_cxx
