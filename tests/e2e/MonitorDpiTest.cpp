#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "ProgramAndTwins.h"
#include "RemoteBuffer.h"
#include "SessionDpi.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

constexpr int DesignDpi = 96;  // the stored sizes'

// The height of a line of the form's stored font (Tahoma, Font.Height -11)
// scaled to `dpi`, measured here: the font handle itself stays in the program.
LONG FormFontLineHeight(int dpi) {
    const HFONT font =
        CreateFontW(MulDiv(-11, dpi, DesignDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return metrics.tmHeight;
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// The program starts on a monitor of the session's DPI and shows every
// stored length (stored at 96) scaled to it: exactly at 96, rounded either
// way elsewhere. The session is at 96 for e2e_tests; monitor_dpi_tests run
// this test again with the session started anew at 120, 144 and 192
// (tests/e2e/at-each-dpi). The twins scale to the system DPI, which the
// session sets as the monitor's.
using MonitorDpiTest = StartedProgramOrTwin;

TEST_P(MonitorDpiTest, StoredSizesAndFontAreScaledToTheSessionDpi) {
    const int dpi = SessionDpi();
    // A DPI that did not reach the program leaves every length at its 96 value,
    // consistent with itself; one that did not reach this process, or that it
    // is not aware of, has it read lengths scaled back to 96.
    ASSERT_EQ(tools::ScreenDpi(), dpi) << "the system DPI of this test program is not the session's";
    ASSERT_EQ(static_cast<int>(tools::DpiOfWindow(form)), dpi) << "the program's form is not at the session's DPI";
    const auto [list, frame, rebar, combo, edit] = parts;

    RECT client{};
    GetClientRect(form, &client);
    const RECT listRect = tools::RectInClientOf(list, form);
    const RECT frameRect = tools::RectInClientOf(frame, form);
    const RECT rebarRect = tools::RectInClientOf(rebar, frame);
    const RECT comboRect = tools::RectInClientOf(combo, rebar);
    REBARBANDINFOW bandQuery{};
    bandQuery.cbSize = sizeof(bandQuery);
    bandQuery.fMask = RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_HEADERSIZE;
    const auto band = QueryThroughBuffer(program->ProcessId(), rebar, RB_GETBANDINFOW, 0, bandQuery);
    ASSERT_TRUE(band.result) << "RB_GETBANDINFO failed";
    const RECT bandRect = QueryThroughBuffer(program->ProcessId(), rebar, RB_GETRECT, 0, RECT{}).value;

    const struct {
        const char* what;
        LONG shown;
        int stored;
    } lengths[] = {
        {"client width", client.right, 281},
        {"client height", client.bottom, 111},
        {"list box left", listRect.left, 8},
        {"list box top", listRect.top, 8},
        {"list box width", Width(listRect), 121},
        {"list box height", Height(listRect), 97},
        {"frame left", frameRect.left, 135},
        {"frame top", frameRect.top, 8},
        {"frame width", Width(frameRect), 139},
        {"frame height", Height(frameRect), 44},
        {"rebar width", Width(rebarRect), 139},
        {"rebar height", Height(rebarRect), 33},
        {"band width", static_cast<LONG>(band.value.cx), 133},
        {"band minimum height", static_cast<LONG>(band.value.cyMinChild), 21},
        {"band header", static_cast<LONG>(band.value.cxHeader), 11},
        {"combo box left", comboRect.left, 11},
        {"combo box width", Width(comboRect), 124},
    };
    // At the stored DPI every length is the stored one exactly; elsewhere it may round either way.
    const int tolerance = dpi == DesignDpi ? 0 : 1;
    for (const auto& length : lengths)
        EXPECT_NEAR(length.shown, MulDiv(length.stored, dpi, DesignDpi), tolerance)
            << length.what << " (stored " << length.stored << ")";

    // The list box sizes its lines by its font, so they show whether the font was scaled.
    EXPECT_NEAR(tools::Query(list, LB_GETITEMHEIGHT), FormFontLineHeight(dpi), 1) << "list box line height";

    // The header alone sets the combo box's left edge, and the combo box stays inside its band.
    EXPECT_EQ(comboRect.left, bandRect.left + static_cast<LONG>(band.value.cxHeader));
    EXPECT_LE(comboRect.right, bandRect.right) << "the combo box sticks out of its band";
}

INSTANTIATE_TEST_SUITE_P(ProgramAndTwins, MonitorDpiTest, testing::ValuesIn(ProgramAndTwins), NameOfProgram);

}  // namespace
}  // namespace e2e
