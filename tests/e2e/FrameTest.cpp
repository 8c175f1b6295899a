#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "ProgramAndTwins.h"
#include "RemoteBuffer.h"
#include "SessionDpi.h"
#include "ThreadWindows.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// The frame on the right of the form: a rebar with one band that carries an
// editable combo box.
class FrameTest : public StartedProgramOrTwin {
protected:
    // The band's child window as the rebar reports it. The structure must be
    // in the program's memory: the system copies no rebar message across
    // processes.
    HWND BandChild(UINT band) const {
        REBARBANDINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD;
        const auto answer = QueryThroughBuffer(program->ProcessId(), parts.rebar, RB_GETBANDINFOW, band, info);
        return answer.result ? answer.value.hwndChild : nullptr;
    }
};

TEST_P(FrameTest, TheOneBandCarriesAnEmptyDropDownComboBoxShowingItsName) {
    EXPECT_EQ(tools::Query(parts.rebar, RB_GETBANDCOUNT), 1);
    const HWND combo = BandChild(0);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(tools::HasClass(combo, L"COMBOBOX")) << "class " << testing::PrintToString(tools::ClassNameOf(combo));
    EXPECT_EQ(GetParent(combo), parts.rebar);
    EXPECT_EQ(GetWindowLongW(combo, GWL_STYLE) & 3, CBS_DROPDOWN) << "not an editable drop-down combo box";
    EXPECT_EQ(tools::TextOf(combo), L"ComboBox1");
    EXPECT_EQ(tools::Query(combo, CB_GETCOUNT), 0);
}

// The combo box keeps its own height, at the band's top. Its left edge,
// width and the band's header are checked at every DPI.
TEST_P(FrameTest, TheComboBoxKeepsItsHeightAtTheTopOfItsBand) {
    ASSERT_EQ(SessionDpi(), 96) << "the height below is that of 96 DPI";
    const RECT comboRect = tools::RectInClientOf(parts.combo, parts.rebar);
    EXPECT_EQ(comboRect.top, 0);
    EXPECT_EQ(comboRect.bottom - comboRect.top, 21);
}

TEST_P(FrameTest, TheComboBoxHasTheFocusAfterStart) {
    const GUITHREADINFO thread = ThreadOf(form);
    EXPECT_EQ(thread.hwndActive, form);
    EXPECT_TRUE(thread.hwndFocus == parts.edit || thread.hwndFocus == parts.combo)
        << "focus on " << thread.hwndFocus << " of class "
        << testing::PrintToString(tools::ClassNameOf(thread.hwndFocus));
}

INSTANTIATE_TEST_SUITE_P(ProgramAndTwins, FrameTest, testing::ValuesIn(ProgramAndTwins), NameOfProgram);

}  // namespace
}  // namespace e2e
