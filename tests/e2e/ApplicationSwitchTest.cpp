#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Dpi.h"
#include "DpiMove.h"
#include "StartedProgram.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

using testing::ElementsAre;

// The user switches to another application and back, as with a click or the
// taskbar. Under a window manager the switch goes through the X server, so
// the other application is a program of its own with an X window.
class ApplicationSwitchTest : public StartedProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedProgram::SetUp());
        // Started once the program has settled, so that it cannot take the
        // activation away from the program's start.
        other.emplace(L"C:\\windows\\notepad.exe", std::vector<std::wstring>{}, ProgramUnderTest::Start::Running);
        otherWindow = other->WaitForMainWindow();
        other->WaitUntilIdle();
        ASSERT_TRUE(BringToFront(otherWindow));
        ASSERT_TRUE(WaitUntil([this] { return ProgramThread().hwndFocus == nullptr; }, "the program to lose the focus"))
            << "the program kept the focus on " << ProgramThread().hwndFocus;
    }

    // Asked again until it takes: under a window manager the request goes
    // through the X server, and a loaded machine was seen to leave one
    // unanswered (2 runs of 20), as a user's click can go unanswered.
    static testing::AssertionResult BringToFront(HWND window) {
        return WaitUntil(
            [window] {
                if (GetForegroundWindow() == window) return true;
                SetForegroundWindow(window);
                return false;
            },
            "the window to come to the front");
    }

    std::optional<ProgramUnderTest> other;  // another application
    HWND otherWindow = nullptr;
};

TEST_F(ApplicationSwitchTest, AwayNoWindowOfTheProgramHasTheFocusNotEvenAfterABandUpdate) {
    EXPECT_EQ(ProgramThread().hwndActive, nullptr);

    // A move to another DPI and back: the band is laid out anew, and the
    // focus would be handed over if the program had it.
    MoveToDpi(program->ProcessId(), form, 120);
    MoveToDpi(program->ProcessId(), form, ui::win::DefaultScreenDpi);
    program->WaitUntilIdle();

    EXPECT_EQ(ProgramThread().hwndFocus, nullptr);
    EXPECT_EQ(ProgramThread().hwndActive, nullptr);
    EXPECT_EQ(GetForegroundWindow(), otherWindow);
}

TEST_F(ApplicationSwitchTest, BackTheComboBoxHasTheFocusAndTheLogNoNewLine) {
    ASSERT_TRUE(BringToFront(form));
    EXPECT_TRUE(WaitUntil([this] { return ProgramThread().hwndFocus == parts.edit; }, "the focus in the combo box"))
        << "focus on " << ProgramThread().hwndFocus << " of class "
        << testing::PrintToString(tools::ClassNameOf(ProgramThread().hwndFocus));
    EXPECT_EQ(ProgramThread().hwndActive, form);
    EXPECT_THAT(tools::ListBoxLines(parts.list), ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
}

}  // namespace
}  // namespace e2e
