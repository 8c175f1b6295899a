// An error the program's FormCreate raises, which nothing in the program
// handles, reaches the library's report: a message box named after the
// program, with the error's text and an OK button, while the form is still
// hidden. Once the user presses OK, the program goes on as if nothing had
// happened: the form shows, and a close request ends it with code 0.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "ErrorBox.h"
#include "MainWindowParts.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
#include "ThreadWindows.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

TEST(ErrorReport, ShowsTheErrorThenTheFormAndTheProgramEndsWithCodeZero) {
    const std::wstring executable = ProgramUnderTest::WindowsPath(VARIANT_FormCreateThrows);
    ProgramUnderTest program(executable, {}, ProgramUnderTest::Start::Running);
    const HWND box = program.WaitForVisibleWindow(L"#32770");
    EXPECT_EQ(tools::TextOf(box), std::filesystem::path(executable).stem().wstring()) << "caption";
    const HWND text = GetDlgItem(box, MessageTextId);
    ASSERT_NE(text, nullptr) << "no message text in the box";
    EXPECT_EQ(tools::TextOf(text), L"FormCreate failed");
    const HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr) << "no OK button in the box";
    ASSERT_TRUE(IsWindowVisible(ok)) << "the OK button is hidden";
    const HWND form = WindowOfThread(GetWindowThreadProcessId(box, nullptr), L"TForm1");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(IsWindowVisible(form)) << "the form shows before the error is dismissed";

    ASSERT_TRUE(PostMessageW(ok, BM_CLICK, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) && IsWindowVisible(form); },
                          "the form to show once the box is dismissed"));
    ASSERT_EQ(program.WaitForMainWindow(), form);
    program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());

    ExpectWorkingAndClosingWithCodeZero(program, form, parts.list);
}

}  // namespace
}  // namespace e2e
