// The main window moved to monitors of other DPIs, as the system reports it
// with WM_DPICHANGED: everything follows, and 96 gives the stored sizes back.
// Each move applies the band anew; the focus stays in the combo box.

#include <windows.h>

#include <commctrl.h>

#include <array>

#include "Dpi.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"

namespace test {
namespace {

RECT WindowBoundsInParent(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

std::array<LONG, 4> Box(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

std::array<LONG, 4> Scaled(std::array<LONG, 4> stored, int dpi) {
    for (LONG& value : stored) value = MulDiv(value, dpi, ui::win::DesignDpi);
    return stored;
}

// What the system would suggest: the same frame around the client area the new DPI needs.
RECT SuggestedFor(HWND form, int dpi) {
    RECT window, client;
    GetWindowRect(form, &window);
    GetClientRect(form, &client);
    window.right += MulDiv(281, dpi, ui::win::DesignDpi) - client.right;
    window.bottom += MulDiv(111, dpi, ui::win::DesignDpi) - client.bottom;
    return window;
}

int FontHeight(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font.lfHeight;
}

class DpiChange : public MainWindowFixture, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(DpiChange, ScalesFromTheStoredSizesAndGivesThemBackAt96) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TFrame2& frame = *form->Frame21;
    for (const int dpi : GetParam()) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
        RECT suggested = SuggestedFor(form->Handle(), dpi);
        SendMessageW(form->Handle(), ui::win::WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        ASSERT_TRUE(PumpUntil(
            [&] {
                RECT window;
                GetWindowRect(form->Handle(), &window);
                return EqualRect(&window, &suggested) != FALSE;
            },
            "the window to take the suggested rectangle"));

        RECT client;
        GetClientRect(form->Handle(), &client);
        EXPECT_EQ(Box(client), Scaled({0, 0, 281, 111}, dpi));
        EXPECT_EQ(Box(WindowBoundsInParent(form->ListBox1->Handle())), Scaled({8, 8, 121, 97}, dpi));
        EXPECT_EQ(Box(WindowBoundsInParent(frame.Handle())), Scaled({135, 8, 139, 44}, dpi));
        EXPECT_EQ(Box(WindowBoundsInParent(frame.CoolBar1->Handle())), Scaled({0, 0, 139, 33}, dpi));
        EXPECT_EQ(Box(frame.ComboBox1->ExplicitBounds()), Scaled({11, 0, 124, 21}, dpi));
        // The rebar centres the combo box in its band; its left edge and width are the stored ones.
        const auto combo = Box(WindowBoundsInParent(frame.ComboBox1->Handle()));
        EXPECT_EQ((std::array{combo[0], combo[2]}),
                  (std::array<LONG, 2>{MulDiv(11, dpi, ui::win::DesignDpi), MulDiv(124, dpi, ui::win::DesignDpi)}));

        REBARBANDINFOW band{};
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_CHILD | RBBIM_HEADERSIZE;
        ASSERT_TRUE(SendMessageW(frame.CoolBar1->Handle(), RB_GETBANDINFOW, 0, reinterpret_cast<LPARAM>(&band)));
        EXPECT_EQ(band.cx, static_cast<UINT>(MulDiv(133, dpi, ui::win::DesignDpi)));
        EXPECT_EQ(band.cyMinChild, static_cast<UINT>(MulDiv(21, dpi, ui::win::DesignDpi)));
        EXPECT_EQ(band.hwndChild, frame.ComboBox1->Handle());
        EXPECT_EQ(band.cxHeader, static_cast<UINT>(MulDiv(11, dpi, ui::win::DesignDpi)));

        EXPECT_EQ(FontHeight(form->ListBox1->Handle()), MulDiv(-11, dpi, ui::win::DesignDpi));
        EXPECT_EQ(FontHeight(frame.ComboBox1->Handle()), MulDiv(-11, dpi, ui::win::DesignDpi));
        EXPECT_EQ(GetFocus(), frame.ComboBox1->EditHandle());
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"OnCreate", "OnShow", "OnActivate"}));
}

INSTANTIATE_TEST_SUITE_P(Moves, DpiChange,
                         ::testing::Values(std::vector<int>{120, 96}, std::vector<int>{144, 96},
                                           std::vector<int>{192, 96}, std::vector<int>{120, 144, 192, 144, 96}),
                         [](const ::testing::TestParamInfo<std::vector<int>>& info) {
                             std::string name = "To";
                             for (const int dpi : info.param) name += "_" + std::to_string(dpi);
                             return name;
                         });

}  // namespace
}  // namespace test
