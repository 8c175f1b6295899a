// An error that nothing catches ends a test program at once and says why.
// In a program with the library, its own report of such an error is a
// message box, which would wait for a user; elsewhere the run-time's report
// names no test. Compiled into every test program (ui_add_test), so that
// the handler is in place before the first test.

#include <exception>
#include <string>

#include "TestProgramEnd.h"

namespace test {
namespace {

std::string Description(const std::exception_ptr& error) {
    if (!error) return "std::terminate was called with no error in flight";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return std::string("an error that nothing caught: ") + e.what();
    } catch (...) {
        return "an error of unknown type that nothing caught";
    }
}

[[noreturn]] void EndOnUncaughtError() noexcept { EndTheTestProgram(Description(std::current_exception())); }

const std::terminate_handler installed = std::set_terminate(EndOnUncaughtError);

}  // namespace
}  // namespace test
