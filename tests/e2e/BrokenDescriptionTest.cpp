#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ErrorBox.h"
#include "ProgramUnderTest.h"
#include "VisibleWindowLog.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;

struct BrokenVariant {
    const char* name;
    const char* builtPath;
    std::wstring message;
};

void PrintTo(const BrokenVariant& variant, std::ostream* out) { *out << variant.name; }

std::vector<int> VisibleButtonIds(HWND dialog) {
    std::vector<int> ids;
    for (HWND child = FindWindowExW(dialog, nullptr, L"Button", nullptr); child != nullptr;
         child = FindWindowExW(dialog, child, L"Button", nullptr))
        if (IsWindowVisible(child)) ids.push_back(GetDlgCtrlID(child));
    return ids;
}

// A description that cannot be read ends the program before any form shows:
// the error goes to a message box named after the executable, and once that
// is dismissed the program exits with code 1. One variant has no description
// of its form, one a broken one; what every other bad description reads is
// checked in-process.
class BrokenDescriptionTest : public testing::TestWithParam<BrokenVariant> {};

TEST_P(BrokenDescriptionTest, ReportsWhatAndWhereInAMessageBoxAndExitsWithCode1) {
    const std::wstring executable = ProgramUnderTest::WindowsPath(GetParam().builtPath);
    ProgramUnderTest program(executable, {}, ProgramUnderTest::Start::Suspended);
    const VisibleWindowLog seen(program.ProcessId());
    program.Resume();

    const HWND box = program.WaitForVisibleWindow(L"#32770");
    // The name keeps every dot but the extension's (CoolFocus.FormMissing).
    EXPECT_EQ(tools::TextOf(box), std::filesystem::path(executable).stem().wstring()) << "caption";
    const HWND text = GetDlgItem(box, MessageTextId);
    ASSERT_NE(text, nullptr) << "no message text in the dialog";
    EXPECT_EQ(tools::TextOf(text), GetParam().message);
    EXPECT_THAT(VisibleButtonIds(box), ElementsAre(IDOK));

    ASSERT_TRUE(PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0));
    const auto exitCode = program.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "still running 10 s after OK";
    EXPECT_EQ(*exitCode, 1u);
    EXPECT_THAT(seen.Seen(), Each(Field(&SeenWindow::className, L"#32770"))) << "a window besides the message box";
}

INSTANTIATE_TEST_SUITE_P(
    Variants, BrokenDescriptionTest,
    testing::Values(BrokenVariant{"FormMissing", VARIANT_FormMissing,
                                  L"Error reading TFORM1: no stored description for class TForm1"},
                    BrokenVariant{"FormSyntaxError", VARIANT_FormSyntaxError,
                                  L"Error reading TFORM1 at line 3, column 16, component Form1, property ClientHeight: "
                                  L"expected \"=\" after property name ClientHeight, found number 111"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
