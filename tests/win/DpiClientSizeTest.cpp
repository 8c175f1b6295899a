// A form's client size at the DPI of its monitor: every size shown follows
// from the stored one, and the window size it gives has a client area of
// exactly that size.

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

#include "DpiClientSize.h"

namespace test {
namespace {

using ui::win::TDpiClientSize;

// Width and height, comparable and printable.
using Extent = std::pair<long, long>;

Extent Of(SIZE size) { return {size.cx, size.cy}; }

struct Route {
    const char* name;
    int designDpi;
    std::vector<int> dpis;  // shown at each in turn
    Extent expected;        // at the last
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class DpiClientSizeRoute : public ::testing::TestWithParam<Route> {};

// The program's form stores 281 x 111 at 96 DPI.
TEST_P(DpiClientSizeRoute, ShowsTheStoredSizeScaledToTheLastDpi) {
    TDpiClientSize size;
    size.SetDesignDpi(GetParam().designDpi);
    size.SetWidth(281);
    size.SetHeight(111);
    for (const int dpi : GetParam().dpis) {
        const ui::win::TScale scale = size.ShowAt(dpi);
        EXPECT_EQ(scale.dpi, dpi);
        EXPECT_EQ(scale.designDpi, GetParam().designDpi);
    }
    EXPECT_EQ(Of(size.Size()), GetParam().expected);
    EXPECT_EQ(size.Dpi(), GetParam().dpis.back());
}

INSTANTIATE_TEST_SUITE_P(Routes, DpiClientSizeRoute,
                         ::testing::Values(Route{"AtTheStoredDpi", 96, {96}, {281, 111}},
                                           // 421.5 and 166.5 round up, as MulDiv does.
                                           Route{"Larger", 96, {144}, {422, 167}},
                                           Route{"Smaller", 96, {72}, {211, 83}},
                                           // Each step starts from the stored size, so none of the
                                           // roundings on the way is kept.
                                           Route{"BackToTheStoredDpi", 96, {144, 120, 72, 96}, {281, 111}},
                                           Route{"StoredAtAnotherDpi", 120, {96}, {225, 89}},
                                           Route{"StoredAtAnotherDpiAndShownThere", 120, {96, 120}, {281, 111}}),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// Before the first ShowAt the size is as stored, whatever the stored DPI: a
// description may store PixelsPerInch after the size.
TEST(DpiClientSize, DesignDpiStoredAfterTheSizeAppliesFromTheNextShow) {
    TDpiClientSize size;
    size.SetWidth(281);
    size.SetHeight(111);
    size.SetDesignDpi(120);
    EXPECT_EQ(Of(size.Size()), Extent(281, 111));
    EXPECT_EQ(size.Dpi(), 96);
    size.ShowAt(120);
    EXPECT_EQ(Of(size.Size()), Extent(281, 111));
}

// A size given while shown at another DPI is kept as the size it means at the stored one.
TEST(DpiClientSize, SizeGivenAtTheDpiShownIsStoredAtTheDesignDpi) {
    TDpiClientSize size;
    size.ShowAt(144);
    size.SetWidth(300);
    size.SetHeight(150);
    size.ShowAt(96);
    EXPECT_EQ(Of(size.Size()), Extent(200, 100));
}

// A window of that size, made at the DPI shown (the system's, under Wine),
// has exactly the client area.
TEST(DpiClientSize, WindowSizeGivesTheClientArea) {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    TDpiClientSize size;
    size.SetWidth(281);
    size.SetHeight(111);
    const HDC screen = GetDC(nullptr);
    size.ShowAt(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    const SIZE window = size.WindowSize(style, exStyle);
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
