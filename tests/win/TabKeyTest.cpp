// Only a plain Tab or Shift+Tab moves the focus in the form's tab order: a
// Tab held with Ctrl or Alt is the control's own key. The keys held are the
// thread's key state, which SetKeyboardState sets as the message loop reads it.

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "HostForm.h"
#include "ListBox.h"
#include "TabKey.h"

namespace test {
namespace {

using namespace ui::win;

struct TabCase {
    const char* name;
    std::vector<BYTE> held;
    bool handled;
    int focusAfter;  // index of the list box that has the focus afterwards
};

void PrintTo(const TabCase& tabCase, std::ostream* out) { *out << tabCase.name; }

class TabKey : public HostForm, public ::testing::WithParamInterface<TabCase> {
protected:
    void TearDown() override {
        std::array<BYTE, 256> none{};
        SetKeyboardState(none.data());
        HostForm::TearDown();
    }
};

TEST_P(TabKey, MovesTheFocusOnlyWhenPlain) {
    const std::array<TListBox*, 3> lists{&Add<TListBox>(8, 8, 80, 80), &Add<TListBox>(100, 8, 80, 80),
                                         &Add<TListBox>(200, 8, 80, 80)};
    ASSERT_NO_FATAL_FAILURE(Show());
    SetFocus(lists[1]->Handle());
    std::array<BYTE, 256> keys{};
    for (const BYTE key : GetParam().held) keys[key] = 0x80;
    ASSERT_TRUE(SetKeyboardState(keys.data()));
    const MSG tab{lists[1]->Handle(), WM_KEYDOWN, VK_TAB, 0};
    EXPECT_EQ(SelectNextOnTab(tab), GetParam().handled);
    EXPECT_EQ(GetFocus(), lists[GetParam().focusAfter]->Handle());
}

INSTANTIATE_TEST_SUITE_P(Keys, TabKey,
                         ::testing::Values(TabCase{"Plain", {}, true, 2}, TabCase{"Shift", {VK_SHIFT}, true, 0},
                                           TabCase{"Ctrl", {VK_CONTROL}, false, 1}, TabCase{"Alt", {VK_MENU}, false, 1},
                                           TabCase{"CtrlShift", {VK_CONTROL, VK_SHIFT}, false, 1}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
