// A form's client size at the DPI of its monitor: every size shown follows
// from the stored one, the scale it gives takes every other stored size of
// the form along, and the window size for it has a client area of exactly
// that size.

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

#include "Dpi.h"
#include "DpiClientSize.h"

namespace test {
namespace {

using ui::win::TDpiClientSize;
using ui::win::TScale;

// Width and height, comparable and printable.
using Extent = std::pair<long, long>;

Extent Of(SIZE size) { return {size.cx, size.cy}; }

struct Route {
    const char* name;
    int designDpi;
    std::vector<int> dpis;  // shown at each in turn
    Extent expected;        // at the last
    int expectedLeft;       // the combo box's stored Left = 11 at the last, by the scale returned
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class DpiClientSizeRoute : public ::testing::TestWithParam<Route> {};

// The program's form stores 281 x 111 at 96 DPI.
TEST_P(DpiClientSizeRoute, ShowsTheStoredSizesScaledToTheLastDpi) {
    TDpiClientSize size;
    size.SetDesignDpi(GetParam().designDpi);
    size.SetWidth(281, TScale{});
    size.SetHeight(111, TScale{});
    TScale scale;
    for (const int dpi : GetParam().dpis) scale = size.ShowAt(dpi);
    EXPECT_EQ(Of(size.Size()), GetParam().expected);
    EXPECT_EQ(scale.Apply(11), GetParam().expectedLeft);
}

INSTANTIATE_TEST_SUITE_P(Routes, DpiClientSizeRoute,
                         ::testing::Values(Route{"AtTheStoredDpi", 96, {96}, {281, 111}, 11},
                                           // 421.5, 166.5 and 16.5 round up, as MulDiv does.
                                           Route{"Larger", 96, {144}, {422, 167}, 17},
                                           Route{"Smaller", 96, {72}, {211, 83}, 8},
                                           // Each step starts from the stored size, so none of the
                                           // roundings on the way is kept.
                                           Route{"BackToTheStoredDpi", 96, {144, 120, 72, 96}, {281, 111}, 11},
                                           Route{"StoredAtAnotherDpi", 120, {96}, {225, 89}, 9},
                                           Route{"StoredAtAnotherDpiAndShownThere", 120, {96, 120}, {281, 111}, 11}),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// Before the first ShowAt the size is as stored, whatever the stored DPI: a
// description may store PixelsPerInch after the size.
TEST(DpiClientSize, DesignDpiStoredAfterTheSizeAppliesFromTheNextShow) {
    TDpiClientSize size;
    size.SetWidth(281, TScale{});
    size.SetHeight(111, TScale{});
    size.SetDesignDpi(120);
    EXPECT_EQ(Of(size.Size()), Extent(281, 111));
    size.ShowAt(120);
    EXPECT_EQ(Of(size.Size()), Extent(281, 111));
}

// A size given while shown at another DPI is kept as the size it means at the stored one.
TEST(DpiClientSize, SizeGivenAtTheDpiShownIsStoredAtTheDesignDpi) {
    TDpiClientSize size;
    const TScale shown = size.ShowAt(144);
    size.SetWidth(300, shown);
    size.SetHeight(150, shown);
    size.ShowAt(96);
    EXPECT_EQ(Of(size.Size()), Extent(200, 100));
}

// A window of that size, made at the DPI shown (the system's, under Wine),
// has exactly the client area.
TEST(DpiClientSize, WindowSizeGivesTheClientArea) {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    TDpiClientSize size;
    size.SetWidth(281, TScale{});
    size.SetHeight(111, TScale{});
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    size.ShowAt(dpi);
    const SIZE window = ui::win::WindowSizeForClient(size.Size(), style, exStyle, static_cast<UINT>(dpi));
    EXPECT_GT(window.cx, size.Size().cx);
    EXPECT_GT(window.cy, size.Size().cy);
    const HWND made = CreateWindowExW(exStyle, L"STATIC", nullptr, style, 0, 0, window.cx, window.cy, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(made, nullptr);
    RECT client;
    GetClientRect(made, &client);
    DestroyWindow(made);
    EXPECT_EQ(Extent(client.right, client.bottom), Of(size.Size()));
}

}  // namespace
}  // namespace test
