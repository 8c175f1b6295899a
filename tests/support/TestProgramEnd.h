#pragma once
// The end of a test program that cannot go on: it names the test that was
// running and why, and exits with code 3 at once, rather than wait on
// something no one will answer until ctest gives up on it, minutes later.

#include <string_view>

namespace test {

[[noreturn]] void EndTheTestProgram(std::string_view why) noexcept;

}  // namespace test
