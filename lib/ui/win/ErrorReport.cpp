// Reporting an error to the user, in a message box titled with the program's
// name: an error the application handles (TApplication::HandleException and
// ShowException), and the end of a program whose error nothing caught: a
// message naming the error, then exit code 1.
#include <windows.h>

#include <string>
#include <string_view>

#include "Application.h"
#include "ErrorText.h"
#include "Utf16.h"

namespace ui::win {

std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of unknown type";
    }
}

namespace {

void ShowErrorBox(HWND owner, std::string_view text, UINT modality) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(Application.Title()).c_str(), MB_OK | MB_ICONERROR | modality);
}

[[noreturn]] void ReportUnhandledError() noexcept {
    const std::exception_ptr error = std::current_exception();
    ShowErrorBox(nullptr, error ? ErrorText(error) : "the program ended abnormally", MB_TASKMODAL);
    ExitProcess(1);
}

}  // namespace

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

// How the start-up reports an error that nothing caught, the same on both
// builds. Such an error ends in std::terminate on either run-time, by two
// roads: the 32-bit one unwinds by DWARF tables and, finding no handler,
// __cxa_throw calls std::terminate; the 64-bit one throws a Windows
// exception, which the MinGW-w64 start-up frame around main resumes when no
// handler takes it, and then __cxa_throw calls std::terminate too. Either
// way std::terminate calls the run-time's default handler, which is this one
// from the first instruction. The run-time's own would print to a console
// this program does not have, abort, and bring a demangler of some 45 KB.
namespace __gnu_cxx {
void __verbose_terminate_handler() { ui::win::ReportUnhandledError(); }
}  // namespace __gnu_cxx
