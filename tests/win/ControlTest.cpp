// Library controls in-process under Wine: what a window re-creation keeps,
// bounds kept under an alignment, the cool bar's band controls' windows, and
// the notifications a parent passes on to the control they are about. (The
// cool bar's focus hand-over is tested with both combo box classes, the
// program's and the library's, among the program's tests.)

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <functional>
#include <vector>

#include "Application.h"
#include "ComboBox.h"
#include "CoolBar.h"
#include "HostForm.h"
#include "ListBox.h"

namespace test {
namespace {

using namespace ui::win;

struct KeptCase {
    const char* name;
    std::function<TWinControl&(HostForm&)> make;
    std::function<ui::core::TStrings&(TWinControl&)> items;
};

class Recreation : public HostForm, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(Recreation, KeepsTheLinesAddedBeforeAndAfterTheWindowExisted) {
    TWinControl& control = GetParam().make(*this);
    ui::core::TStrings& items = GetParam().items(control);
    const std::string longLine = "\xC3\xA9" + std::string(300, 'x');  // past any short conversion buffer
    items.Add("before");
    ASSERT_NO_FATAL_FAILURE(Show());
    items.Add("after");
    items.Add(longLine);
    const HWND old = control.Handle();
    control.RecreateWnd();
    EXPECT_NE(control.Handle(), old);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Get(0), "before");
    EXPECT_EQ(items.Get(1), "after");
    EXPECT_EQ(items.Get(2), longLine);
    EXPECT_THROW(items.Get(3), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Recreation,
    ::testing::Values(KeptCase{"ListBox", [](HostForm& h) -> TWinControl& { return h.Add<TListBox>(8, 8, 100, 100); },
                               [](TWinControl& c) -> ui::core::TStrings& { return static_cast<TListBox&>(c).Items(); }},
                      KeptCase{
                          "ComboBox", [](HostForm& h) -> TWinControl& { return h.Add<TComboBox>(8, 8, 100, 21); },
                          [](TWinControl& c) -> ui::core::TStrings& { return static_cast<TComboBox&>(c).Items(); }}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

TEST_F(HostForm, ComboBoxKeepsItsTextAcrossRecreation) {
    auto& combo = Add<TComboBox>(8, 8, 100, 21);
    combo.SetText("typed");
    ASSERT_NO_FATAL_FAILURE(Show());
    combo.RecreateWnd();
    EXPECT_EQ(combo.Text(), "typed");
    EXPECT_NE(combo.EditHandle(), nullptr);
}

TEST_F(HostForm, UndoingAnAlignmentRestoresTheExplicitBounds) {
    auto& bar = Add<TCoolBar>(20, 30, 120, 33);
    EXPECT_EQ(bar.Align(), TAlign::alTop);
    EXPECT_EQ(bar.Left(), 0);
    EXPECT_EQ(bar.Width(), 300) << "aligned to the top, it spans its parent";
    bar.SetAlign(TAlign::alNone);
    EXPECT_EQ((std::array{bar.Left(), bar.Top(), bar.Width(), bar.Height()}), (std::array{20, 30, 120, 33}));
}

// Aligned controls stack from the top; a hidden one leaves its room to the next.
TEST_F(HostForm, HiddenAlignedControlLeavesItsRoom) {
    auto& first = Add<TCoolBar>(0, 0, 120, 33);
    auto& second = Add<TCoolBar>(0, 0, 120, 40);
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(second.Top(), 33);
    first.SetVisible(false);
    EXPECT_EQ(second.Top(), 0);
    first.SetVisible(true);
    EXPECT_EQ(second.Top(), 33);
}

// Whatever moves an aligned control's window, the alignment puts it back:
// anything that can send or post to the window can move it.
TEST_F(HostForm, AlignedControlMovedByItsWindowGoesBackInPlace) {
    auto& bar = Add<TCoolBar>(0, 0, 120, 33);
    ASSERT_NO_FATAL_FAILURE(Show());
    const std::array placed{bar.Left(), bar.Top(), bar.Width(), bar.Height()};
    ASSERT_TRUE(SetWindowPos(bar.WindowHandle(), nullptr, -96, -279, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT window{};
    GetWindowRect(bar.WindowHandle(), &window);
    MapWindowPoints(nullptr, form->WindowHandle(), reinterpret_cast<POINT*>(&window), 2);
    EXPECT_EQ((std::array<int, 4>{window.left, window.top, window.right - window.left, window.bottom - window.top}),
              placed);
    EXPECT_EQ((std::array{bar.Left(), bar.Top(), bar.Width(), bar.Height()}), placed);
}

// A band's control without a window gets one inside the rebar, which carries it once.
TEST_F(HostForm, CoolBarMakesTheWindowOfItsBandsControlInsideItself) {
    auto& bar = Add<TCoolBar>(0, 0, 300, 40);
    ASSERT_NO_FATAL_FAILURE(Show());
    auto* combo = new TComboBox(form);  // no parent, and so no window yet
    bar.Bands().BeginUpdate();
    static_cast<TCoolBand&>(bar.Bands().Add()).SetControl(combo);
    bar.Bands().EndUpdate();
    EXPECT_EQ(SendMessageW(bar.Handle(), RB_GETBANDCOUNT, 0, 0), 1);
    ASSERT_TRUE(combo->HandleAllocated());
    EXPECT_EQ(GetParent(combo->WindowHandle()), bar.WindowHandle());
}

// Records each notification its parent passes on, then leaves it to the default.
class TRecordingListBox : public TListBox {
public:
    using TListBox::TListBox;
    std::vector<UINT> received;

protected:
    LRESULT NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) override {
        received.push_back(message);
        return TListBox::NotificationFromParent(message, wParam, lParam);
    }
};

LPARAM Command(HWND from) { return reinterpret_cast<LPARAM>(from); }

TEST_F(HostForm, ParentPassesANotificationOnToTheControlItIsAbout) {
    auto& list = Add<TRecordingListBox>(8, 8, 100, 100);
    ASSERT_NO_FATAL_FAILURE(Show());
    list.received.clear();
    NMHDR header{list.Handle(), 0, NM_CLICK};
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, LBN_DBLCLK), Command(list.Handle()));
    SendMessageW(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    RedrawWindow(list.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_GE(list.received.size(), 3u);
    EXPECT_EQ(std::vector<UINT>(list.received.begin(), list.received.begin() + 3),
              (std::vector<UINT>{WM_COMMAND, WM_NOTIFY, WM_CTLCOLORLISTBOX}))
        << "the list box asks its parent for its colours when it paints";
}

// The rebar hands its children's notifications on to its own parent, which
// must not pass them to the control a second time.
TEST_F(HostForm, NotificationReachesTheControlOnceThroughAContainer) {
    auto& bar = Add<TCoolBar>(0, 0, 300, 120);
    auto* list = new TRecordingListBox(form);
    list->SetParent(&bar);
    ASSERT_NO_FATAL_FAILURE(Show());
    list->received.clear();
    SendMessageW(bar.Handle(), WM_COMMAND, MAKEWPARAM(0, LBN_DBLCLK), Command(list->Handle()));
    EXPECT_EQ(list->received, std::vector<UINT>{WM_COMMAND});
}

// A window that is not one of ours gets the parent's default handling, and
// no control of ours hears of it.
TEST_F(HostForm, NotificationAboutAWindowNotOursIsLeftToTheDefault) {
    auto& list = Add<TRecordingListBox>(8, 8, 100, 100);
    ASSERT_NO_FATAL_FAILURE(Show());
    const HWND button = CreateWindowExW(0, L"BUTTON", L"foreign", WS_CHILD | WS_VISIBLE, 120, 8, 80, 24, form->Handle(),
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    list.received.clear();
    EXPECT_EQ(SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), Command(button)), 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = SendMessageW(form->Handle(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), Command(button));
    DeleteDC(dc);
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
    EXPECT_TRUE(list.received.empty());
    DestroyWindow(button);
}

}  // namespace
}  // namespace test
