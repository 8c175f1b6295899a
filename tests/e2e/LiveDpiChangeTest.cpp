#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "MainWindowParts.h"
#include "ProgramUnderTest.h"
#include "RemoteBuffer.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

#ifndef WM_DPICHANGED
constexpr UINT WM_DPICHANGED = 0x02E0;
#endif

constexpr int DesignDpi = 96;

// What the system suggests on a move to a monitor of `dpi`: the same frame
// around the client area the stored one (281 × 111) needs there.
RECT SuggestedFor(HWND form, int dpi) {
    RECT window, client;
    GetWindowRect(form, &window);
    GetClientRect(form, &client);
    window.right += MulDiv(281, dpi, DesignDpi) - client.right;
    window.bottom += MulDiv(111, dpi, DesignDpi) - client.bottom;
    return window;
}

// The running program moved between monitors of other DPIs, as the system
// tells it: the combo box keeps its stored place in its band, scaled, and
// 96 gives back exactly the stored 11 and 124.
class LiveDpiChangeTest : public testing::TestWithParam<std::vector<int>> {};

TEST_P(LiveDpiChangeTest, TheComboBoxKeepsItsPlaceInItsBand) {
    ASSERT_EQ(ScreenDpi(), DesignDpi) << "the program must start at the stored sizes";
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    const auto [list, frame, rebar, combo, edit] = parts;

    for (const int dpi : GetParam()) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
        // The rectangle must be in the program's memory: the system copies none across processes.
        const RECT suggested = SuggestedFor(form, dpi);
        QueryThroughBuffer(program.ProcessId(), form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), suggested);
        program.WaitUntilIdle();
        RECT window;
        GetWindowRect(form, &window);
        ASSERT_TRUE(EqualRect(&window, &suggested)) << "the program did not take the move";

        const RECT comboRect = RectInClientOf(combo, rebar);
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
    ASSERT_EQ(GetParam().back(), DesignDpi);
    const RECT comboRect = RectInClientOf(combo, rebar);
    EXPECT_EQ(comboRect.left, 11);
    EXPECT_EQ(comboRect.right - comboRect.left, 124);

    // The band updates neither add a line to the log nor move the focus.
    EXPECT_THAT(ListBoxLines(list), testing::ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread));
    EXPECT_EQ(thread.hwndFocus, edit);
}

INSTANTIATE_TEST_SUITE_P(Moves, LiveDpiChangeTest,
                         testing::Values(std::vector<int>{120, 96}, std::vector<int>{144, 96},
                                         std::vector<int>{192, 96}, std::vector<int>{144, 192, 120, 96}),
                         [](const auto& info) {
                             std::string name = "To";
                             for (const int dpi : info.param) name += "_" + std::to_string(dpi);
                             return name;
                         });

}  // namespace
}  // namespace e2e
