#include "UnhandledError.h"

#include <windows.h>

#include <exception>
#include <string>

#include "Application.h"
#include "ExceptionBoundary.h"
#include "Utf16.h"

namespace ui::win {

void ReportUnhandledError() noexcept {
    const std::exception_ptr error = std::current_exception();
    const std::string text = error ? ErrorText(error) : "the program ended abnormally";
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(Application.Title()).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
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
