// An error that nothing catches ends a test program at once and says why.
// The library's own report of such an error is a message box, which would
// wait for a user until ctest gives up on the program, minutes later. This
// source is compiled into every test program that links this support
// library, so that the handler is in place before the first test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "ErrorText.h"

namespace test {
namespace {

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return "no error in flight: std::terminate was called directly";
    return ui::win::ErrorText(error);
}

std::string CurrentTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return "outside any test";
    return std::string("in ") + test->test_suite_name() + "." + test->name();
}

[[noreturn]] void EndTheTestProgram() noexcept {
    std::fflush(stdout);
    std::fprintf(stderr,
                 "\nFAILED: an error that nothing caught reached std::terminate %s: %s\n"
                 "The test program ends here, with exit code 3, rather than show the library's error box.\n",
                 CurrentTest().c_str(), ErrorText(std::current_exception()).c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

const std::terminate_handler installed = std::set_terminate(EndTheTestProgram);

}  // namespace
}  // namespace test
