#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ProgramAndTwins.h"
#include "ProgramUnderTest.h"
#include "StartedProgram.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

using testing::ElementsAre;

std::vector<HWND> VisibleOnly(std::vector<HWND> windows) {
    std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
    return windows;
}

struct Arguments {
    std::vector<std::wstring> list;
    const char* name;
};

void PrintTo(const Arguments& arguments, std::ostream* out) { *out << arguments.name; }

// Whatever the command line says, the program and its twins show the same
// window with the same log of its start.
class MainWindowTest : public testing::TestWithParam<std::tuple<ProgramOrTwin, Arguments>> {};

TEST_P(MainWindowTest, ShowsForm1WithTheStartLog) {
    const auto& [executable, arguments] = GetParam();
    ProgramUnderTest program(ProgramUnderTest::WindowsPath(executable.builtPath), arguments.list,
                             ProgramUnderTest::Start::Running);
    const HWND form = program.WaitForMainWindow();
    program.WaitUntilIdle();
    ASSERT_TRUE(WaitForTheStart(form));

    EXPECT_THAT(VisibleOnly(tools::TopLevelWindowsOf(program.ProcessId())), ElementsAre(form));
    EXPECT_TRUE(tools::HasClass(form, L"TForm1")) << "class " << testing::PrintToString(tools::ClassNameOf(form));
    wchar_t caption[64]{};
    GetWindowTextW(form, caption, static_cast<int>(std::size(caption)));
    EXPECT_STREQ(caption, L"Form1");

    const HWND list = tools::ChildOfClass(form, L"LISTBOX");
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(tools::ListBoxLines(list), ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    EXPECT_EQ(tools::Query(list, LB_GETCURSEL), LB_ERR) << "a line is selected";
}

INSTANTIATE_TEST_SUITE_P(CommandLines, MainWindowTest,
                         testing::Combine(testing::ValuesIn(ProgramAndTwins),
                                          testing::Values(Arguments{{}, "none"}, Arguments{{L"foo"}, "one_word"},
                                                          Arguments{{L"/?", L"--help", L"-x"}, "switches"})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The form has the taskbar button itself; the application window, which
// every program of the class library has, stays out of sight.
TEST(MainWindowOwnership, FormIsUnownedAndTheApplicationWindowHidden) {
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    program.WaitUntilIdle();

    EXPECT_EQ(GetWindow(form, GW_OWNER), nullptr);
    EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW) << "no taskbar button of its own";

    // The application window is made once the program is idle after showing
    // its form: it may not be there yet.
    std::vector<HWND> applicationWindows;
    ASSERT_TRUE(WaitUntil(
        [&] {
            applicationWindows = tools::TopLevelWindowsOf(program.ProcessId());
            std::erase_if(applicationWindows, [](HWND window) { return !tools::HasClass(window, L"TApplication"); });
            return !applicationWindows.empty();
        },
        "the application window"));
    ASSERT_EQ(applicationWindows.size(), 1u);
    const HWND application = applicationWindows.front();
    EXPECT_FALSE(IsWindowVisible(application));
    const LONG exStyle = GetWindowLongW(application, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE) << "the application window could take the activation";
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "the application window could get a taskbar button";
}

}  // namespace
}  // namespace e2e
