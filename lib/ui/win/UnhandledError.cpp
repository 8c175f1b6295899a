// The end of a program whose error nothing caught: a message box naming the
// error, then exit code 1. Such an error ends in std::terminate: the run-time
// unwinds by DWARF tables and, finding no handler, __cxa_throw calls it, and
// std::terminate calls the run-time's default handler, which is the one below
// from the first instruction. The run-time's
// own would print to a console this program does not have, abort, and bring a
// demangler of some 45 KB. Nothing calls it by name, so a static library
// would not link it: every program that links ui_win links this object
// itself (CMakeLists.txt).
#include <windows.h>

#include <exception>

#include "ErrorBox.h"
#include "ErrorText.h"

namespace ui::win {
namespace {

[[noreturn]] void ReportUnhandledError() noexcept {
    const std::exception_ptr error = std::current_exception();
    ShowErrorBox(nullptr, error ? ErrorText(error) : "the program ended abnormally", MB_TASKMODAL);
    ExitProcess(1);
}

}  // namespace
}  // namespace ui::win

namespace __gnu_cxx {
void __verbose_terminate_handler() { ui::win::ReportUnhandledError(); }
}  // namespace __gnu_cxx
