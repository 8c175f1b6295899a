/*
 * Prints the running test and the reason to stderr, then leaves the process without any cleanup.
 */
#include "TestProgramEnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {
namespace {

std::string CurrentTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // gtest has no current test during static initialization, for example.
    if (test == nullptr) return "outside any test";
    return std::string("in ") + test->test_suite_name() + "." + test->name();
}

}  // namespace

void EndTheTestProgram(std::string_view why) noexcept {
    // _Exit need not flush streams, so pending output is written out first.
    std::fflush(stdout);
    std::fprintf(stderr, "\nFAILED %s: %.*s\nThe test program ends here, with exit code 3.\n", CurrentTest().c_str(),
                 static_cast<int>(why.size()), why.data());
    std::fflush(stderr);
    std::_Exit(3);
}

}  // namespace test
