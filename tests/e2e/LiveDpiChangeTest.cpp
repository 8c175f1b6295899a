#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "DpiMove.h"
#include "MainWindowParts.h"
#include "ProgramUnderTest.h"
#include "RemoteBuffer.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

constexpr int DesignDpi = 96;

// The running program moved between monitors of other DPIs, as the system
// tells it from outside: the window takes the suggested place, the combo box
// keeps its stored place in its band, scaled, and 96 gives back exactly the
// stored 11 and 124. (Every size at each DPI is checked in-process.)
TEST(LiveDpiChangeTest, TheComboBoxKeepsItsPlaceInItsBandAndTheFocus) {
    ASSERT_EQ(tools::ScreenDpi(), DesignDpi) << "the program must start at the stored sizes";
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    const auto [list, frame, rebar, combo, edit] = parts;

    for (const int dpi : {120, 192, 144, DesignDpi}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
        const RECT suggested = MoveToDpi(program.ProcessId(), form, dpi);
        program.WaitUntilIdle();
        RECT window;
        GetWindowRect(form, &window);
        ASSERT_TRUE(EqualRect(&window, &suggested)) << "the program did not take the move";

        const RECT comboRect = tools::RectInClientOf(combo, rebar);
        REBARBANDINFOW query{};
        query.cbSize = sizeof(query);
        query.fMask = RBBIM_HEADERSIZE | RBBIM_CHILD;
        const auto band = QueryThroughBuffer(program.ProcessId(), rebar, RB_GETBANDINFOW, 0, query);
        ASSERT_TRUE(band.result) << "RB_GETBANDINFO failed";
        EXPECT_EQ(band.value.hwndChild, combo);
        EXPECT_NEAR(comboRect.left, MulDiv(11, dpi, DesignDpi), 1);
        EXPECT_NEAR(comboRect.right - comboRect.left, MulDiv(124, dpi, DesignDpi), 1);
        EXPECT_NEAR(static_cast<LONG>(band.value.cxHeader), MulDiv(11, dpi, DesignDpi), 1);
    }
    const RECT comboRect = tools::RectInClientOf(combo, rebar);
    EXPECT_EQ(comboRect.left, 11);
    EXPECT_EQ(comboRect.right - comboRect.left, 124);

    // The band updates neither add a line to the log nor move the focus.
    EXPECT_THAT(tools::ListBoxLines(list), testing::ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread));
    EXPECT_EQ(thread.hwndFocus, edit);
}

}  // namespace
}  // namespace e2e
