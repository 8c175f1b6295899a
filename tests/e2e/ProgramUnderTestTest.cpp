// The harness's own text: a build path becomes the Windows path Wine maps
// it to, and a program that cannot start is named in the error, both with
// every character whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "ProgramUnderTest.h"

namespace e2e {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct PathCase {
    const char* name;
    const char* builtPath;
    std::wstring windowsPath;
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

class BuiltPath : public testing::TestWithParam<PathCase> {};

TEST_P(BuiltPath, IsTheWindowsPathWineMapsItTo) {
    EXPECT_EQ(ProgramUnderTest::WindowsPath(GetParam().builtPath), GetParam().windowsPath);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BuiltPath,
    testing::Values(PathCase{"Ascii", "/build/windows/CoolFocus.exe", L"Z:\\build\\windows\\CoolFocus.exe"},
                    PathCase{"OutsideAscii", "/home/ren\xC3\xA9/CoolFocus.exe", L"Z:\\home\\ren\u00E9\\CoolFocus.exe"}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(ProgramUnderTest, NamesAProgramItCannotStartWithEveryCharacter) {
    EXPECT_THAT(
        [] { const ProgramUnderTest program(L"Z:\\nowhere\\caf\u00E9.exe", {}, ProgramUnderTest::Start::Running); },
        ThrowsMessage<std::runtime_error>(HasSubstr("Z:\\nowhere\\caf\xC3\xA9.exe")));
}

}  // namespace
}  // namespace e2e
