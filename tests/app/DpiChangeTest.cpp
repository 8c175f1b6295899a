// The main window moved to monitors of other DPIs, as the system reports it
// with WM_DPICHANGED: everything follows, and 96 gives the stored sizes back.
// Each move applies the band anew; the focus stays in the combo box.

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <stdexcept>
#include <string>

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

// Every stored length at one DPI, worked out by hand: rounded to the
// nearest pixel, halves away from zero.
struct SizesAt {
    int dpi;
    std::array<LONG, 4> client, listBox, frame, coolBar, comboBox;  // left, top, width, height
    LONG bandWidth, bandMinHeight, bandHeader;
    int fontHeight;
};

constexpr SizesAt Sizes[] = {
    {96, {0, 0, 281, 111}, {8, 8, 121, 97}, {135, 8, 139, 44}, {0, 0, 139, 33}, {11, 0, 124, 21}, 133, 21, 11, -11},
    {120,
     {0, 0, 351, 139},
     {10, 10, 151, 121},
     {169, 10, 174, 55},
     {0, 0, 174, 41},
     {14, 0, 155, 26},
     166,
     26,
     14,
     -14},
    {144,
     {0, 0, 422, 167},
     {12, 12, 182, 146},
     {203, 12, 209, 66},
     {0, 0, 209, 50},
     {17, 0, 186, 32},
     200,
     32,
     17,
     -17},
    {192,
     {0, 0, 562, 222},
     {16, 16, 242, 194},
     {270, 16, 278, 88},
     {0, 0, 278, 66},
     {22, 0, 248, 42},
     266,
     42,
     22,
     -22},
};

const SizesAt& SizesFor(int dpi) {
    for (const SizesAt& sizes : Sizes)
        if (sizes.dpi == dpi) return sizes;
    throw std::invalid_argument("no sizes for " + std::to_string(dpi) + " DPI");
}

// What the system would suggest: the same frame around the client area the new DPI needs.
RECT SuggestedFor(HWND form, const SizesAt& sizes) {
    RECT window, client;
    GetWindowRect(form, &window);
    GetClientRect(form, &client);
    window.right += sizes.client[2] - client.right;
    window.bottom += sizes.client[3] - client.bottom;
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
        const SizesAt& sizes = SizesFor(dpi);
        RECT suggested = SuggestedFor(form->Handle(), sizes);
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
        EXPECT_EQ(Box(client), sizes.client);
        EXPECT_EQ(Box(WindowBoundsInParent(form->ListBox1->Handle())), sizes.listBox);
        EXPECT_EQ(Box(WindowBoundsInParent(frame.Handle())), sizes.frame);
        EXPECT_EQ(Box(WindowBoundsInParent(frame.CoolBar1->Handle())), sizes.coolBar);
        EXPECT_EQ(Box(frame.ComboBox1->ExplicitBounds()), sizes.comboBox);
        // The rebar centres the combo box in its band; its left edge and width are the stored ones.
        const auto combo = Box(WindowBoundsInParent(frame.ComboBox1->Handle()));
        EXPECT_EQ((std::array{combo[0], combo[2]}), (std::array{sizes.comboBox[0], sizes.comboBox[2]}));

        REBARBANDINFOW band{};
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_CHILD | RBBIM_HEADERSIZE;
        ASSERT_TRUE(SendMessageW(frame.CoolBar1->Handle(), RB_GETBANDINFOW, 0, reinterpret_cast<LPARAM>(&band)));
        EXPECT_EQ(static_cast<LONG>(band.cx), sizes.bandWidth);
        EXPECT_EQ(static_cast<LONG>(band.cyMinChild), sizes.bandMinHeight);
        EXPECT_EQ(band.hwndChild, frame.ComboBox1->Handle());
        EXPECT_EQ(static_cast<LONG>(band.cxHeader), sizes.bandHeader);

        EXPECT_EQ(FontHeight(form->ListBox1->Handle()), sizes.fontHeight);
        EXPECT_EQ(FontHeight(frame.ComboBox1->Handle()), sizes.fontHeight);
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
