#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "DpiMove.h"
#include "RemoteBuffer.h"
#include "SessionDpi.h"
#include "StartedProgram.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

constexpr int DesignDpi = 96;  // the stored sizes'

// The running program moved between monitors of other DPIs, as the system
// tells it from outside: the window takes the suggested place and the combo
// box keeps its stored place in its band, scaled. (Every size at each DPI,
// and exactly the stored ones back at 96, are checked in-process.)
class LiveDpiChangeTest : public StartedProgram {
protected:
    void SetUp() override {
        ASSERT_EQ(SessionDpi(), DesignDpi) << "the program must start at the stored sizes";
        StartedProgram::SetUp();
    }
};

// The combo box's stored left edge (11) and width (124), scaled by hand:
// rounded to the nearest pixel. Each is one stored value scaled once, as
// in-process, so each is exact, at every DPI.
struct ComboBoxAt {
    int dpi;
    LONG left, width;
};

TEST_F(LiveDpiChangeTest, TheComboBoxKeepsItsPlaceInItsBandAndTheFocus) {
    for (const auto [dpi, left, width] : {ComboBoxAt{120, 14, 155}, ComboBoxAt{192, 22, 248}, ComboBoxAt{144, 17, 186},
                                          ComboBoxAt{DesignDpi, 11, 124}}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
        const RECT suggested = MoveToDpi(program->ProcessId(), form, dpi);
        program->WaitUntilIdle();
        RECT window;
        GetWindowRect(form, &window);
        ASSERT_TRUE(EqualRect(&window, &suggested)) << "the program did not take the move";

        const RECT comboRect = tools::RectInClientOf(parts.combo, parts.rebar);
        REBARBANDINFOW query{};
        query.cbSize = sizeof(query);
        query.fMask = RBBIM_HEADERSIZE | RBBIM_CHILD;
        const auto band = QueryThroughBuffer(program->ProcessId(), parts.rebar, RB_GETBANDINFOW, 0, query);
        ASSERT_TRUE(band.result) << "RB_GETBANDINFO failed";
        EXPECT_EQ(band.value.hwndChild, parts.combo);
        EXPECT_EQ(comboRect.left, left);
        EXPECT_EQ(comboRect.right - comboRect.left, width);
        EXPECT_EQ(static_cast<LONG>(band.value.cxHeader), left);
    }

    // The band updates neither add a line to the log nor move the focus.
    EXPECT_THAT(tools::ListBoxLines(parts.list), testing::ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    EXPECT_EQ(ProgramThread().hwndFocus, parts.edit);
}

}  // namespace
}  // namespace e2e
