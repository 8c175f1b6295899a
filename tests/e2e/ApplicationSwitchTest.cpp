#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "MainWindowParts.h"
#include "ProgramUnderTest.h"
#include "RemoteBuffer.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

using testing::ElementsAre;

constexpr UINT WM_DPICHANGED = 0x02E0;  // newer than the headers' Windows version

// The user switches to another application and back, as with a click or the
// taskbar. Under a window manager the switch goes through the X server, so
// the other application is a program of its own with an X window.
class ApplicationSwitchTest : public testing::Test {
protected:
    void SetUp() override {
        form = program.WaitForMainWindow();
        program.WaitUntilIdle();
        const MainWindowParts parts(form);
        ASSERT_TRUE(parts.AllFound());
        list = parts.list;
        combo = parts.combo;
        comboEdit = parts.edit;

        // Started once the program has settled, so that it cannot take the
        // activation away from the program's start.
        other.emplace(L"C:\\windows\\notepad.exe", std::vector<std::wstring>{}, ProgramUnderTest::Start::Running);
        otherWindow = other->WaitForMainWindow();
        other->WaitUntilIdle();
        ASSERT_TRUE(BringToFront(otherWindow));
        ASSERT_TRUE(WaitUntil([this] { return ProgramThread().hwndFocus == nullptr; }))
            << "the program kept the focus on " << ProgramThread().hwndFocus;
    }

    GUITHREADINFO ProgramThread() const {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof(thread);
        GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
        return thread;
    }

    static bool BringToFront(HWND window) {
        SetForegroundWindow(window);
        return WaitUntil([window] { return GetForegroundWindow() == window; });
    }

    // A change of the monitor's DPI, as the system reports it: the band is
    // laid out anew, and the focus handed over if the program has it.
    void ChangeDpi(int dpi) const {
        RECT bounds{};
        GetWindowRect(form, &bounds);
        const RECT suggested{bounds.left, bounds.top, bounds.left + MulDiv(bounds.right - bounds.left, dpi, 96),
                             bounds.top + MulDiv(bounds.bottom - bounds.top, dpi, 96)};
        QueryThroughBuffer(program.ProcessId(), form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), suggested);
    }

    ProgramUnderTest program;
    std::optional<ProgramUnderTest> other;  // another application
    HWND form = nullptr;
    HWND list = nullptr;
    HWND combo = nullptr;
    HWND comboEdit = nullptr;
    HWND otherWindow = nullptr;
};

TEST_F(ApplicationSwitchTest, AwayNoWindowOfTheProgramHasTheFocusNotEvenAfterABandUpdate) {
    EXPECT_EQ(ProgramThread().hwndActive, nullptr);

    ChangeDpi(120);
    ChangeDpi(96);
    program.WaitUntilIdle();

    EXPECT_EQ(ProgramThread().hwndFocus, nullptr);
    EXPECT_EQ(ProgramThread().hwndActive, nullptr);
    EXPECT_EQ(GetForegroundWindow(), otherWindow);
}

TEST_F(ApplicationSwitchTest, BackTheComboBoxHasTheFocusAndTheLogNoNewLine) {
    ASSERT_TRUE(BringToFront(form));
    EXPECT_TRUE(WaitUntil([this] { return ProgramThread().hwndFocus == comboEdit; }))
        << "focus on " << ProgramThread().hwndFocus << " of class "
        << testing::PrintToString(ClassNameOf(ProgramThread().hwndFocus));
    EXPECT_EQ(ProgramThread().hwndActive, form);
    EXPECT_THAT(ListBoxLines(list), ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
}

}  // namespace
}  // namespace e2e
