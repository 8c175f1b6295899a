#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "ProgramUnderTest.h"
#include "RemoteBuffer.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// The frame on the right of the form: a rebar with one band that carries an
// editable combo box.
class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(tools::ScreenDpi(), 96) << "the sizes below are those of 96 DPI";
        form = program.WaitForMainWindow();
        program.WaitUntilIdle();
        frame = tools::ChildOfClass(form, L"TFrame2");
        ASSERT_NE(frame, nullptr);
        rebar = tools::ChildOfClass(frame, L"ReBarWindow32");
        ASSERT_NE(rebar, nullptr);
    }

    // The band's child window as the rebar reports it. The structure must be
    // in the program's memory: the system copies no rebar message across
    // processes.
    HWND BandChild(UINT band) const {
        REBARBANDINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD;
        const auto answer = QueryThroughBuffer(program.ProcessId(), rebar, RB_GETBANDINFOW, band, info);
        return answer.result ? answer.value.hwndChild : nullptr;
    }

    ProgramUnderTest program;
    HWND form = nullptr;
    HWND frame = nullptr;
    HWND rebar = nullptr;
};

TEST_F(FrameTest, TheOneBandCarriesAnEmptyDropDownComboBoxShowingItsName) {
    EXPECT_EQ(tools::Query(rebar, RB_GETBANDCOUNT), 1);
    const HWND combo = BandChild(0);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(tools::HasClass(combo, L"COMBOBOX")) << "class " << testing::PrintToString(tools::ClassNameOf(combo));
    EXPECT_EQ(GetParent(combo), rebar);
    EXPECT_EQ(GetWindowLongW(combo, GWL_STYLE) & 3, CBS_DROPDOWN) << "not an editable drop-down combo box";
    EXPECT_EQ(tools::TextOf(combo), L"ComboBox1");
    EXPECT_EQ(tools::Query(combo, CB_GETCOUNT), 0);
}

// The combo box keeps its own height, at the band's top, and ends 4 pixels
// short of the band's end (11 + 124 + 4 = 139), as the rebar leaves a child.
// Its left edge, width and the band's header are checked at every DPI.
TEST_F(FrameTest, TheComboBoxKeepsItsHeightAndEndsAsTheRebarLeavesAChild) {
    const HWND combo = BandChild(0);
    ASSERT_NE(combo, nullptr);
    const RECT comboRect = tools::RectInClientOf(combo, rebar);
    EXPECT_EQ(comboRect.top, 0);
    EXPECT_EQ(comboRect.bottom - comboRect.top, 21);

    const auto bandRect = QueryThroughBuffer(program.ProcessId(), rebar, RB_GETRECT, 0, RECT{});
    ASSERT_TRUE(bandRect.result) << "RB_GETRECT failed";
    EXPECT_EQ(bandRect.value.left, 0);
    EXPECT_EQ(bandRect.value.right, comboRect.right + 4);
}

TEST_F(FrameTest, TheComboBoxHasTheFocusAfterStart) {
    const HWND combo = tools::ChildOfClass(rebar, L"COMBOBOX");
    ASSERT_NE(combo, nullptr);
    const HWND edit = tools::ChildOfClass(combo, L"Edit");
    ASSERT_NE(edit, nullptr) << "not an editable combo box";

    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread));
    EXPECT_EQ(thread.hwndActive, form);
    EXPECT_TRUE(thread.hwndFocus == edit || thread.hwndFocus == combo)
        << "focus on " << thread.hwndFocus << " of class "
        << testing::PrintToString(tools::ClassNameOf(thread.hwndFocus));
}

}  // namespace
}  // namespace e2e
