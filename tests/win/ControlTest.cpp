// Library controls in-process under Wine: what a window re-creation keeps,
// the combo box's own focus answer, and bounds kept under an alignment.

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <functional>

#include "Application.h"
#include "ComboBox.h"
#include "CoolBar.h"
#include "Form.h"
#include "ListBox.h"
#include "MessagePump.h"

namespace {

using namespace ui::win;

class HostForm : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        static const bool initialized = [] {
            Application.Initialize();
            return true;
        }();
        (void)initialized;
    }
    void SetUp() override {
        form = new TForm(&Application);
        form->SetClientSize(300, 200);
    }
    void TearDown() override { delete form; }
    void Show() {
        form->CreateNew();
        form->Show();
        test::PumpUntil([this] { return GetActiveWindow() == form->Handle(); });
    }
    template <class T>
    T& Add(int left, int top, int width, int height) {
        auto* control = new T(form);
        control->SetParent(form);
        control->SetBounds(left, top, width, height);
        return *control;
    }

    TForm* form = nullptr;
};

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
    Show();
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
    Show();
    combo.RecreateWnd();
    EXPECT_EQ(combo.Text(), "typed");
    EXPECT_NE(combo.EditHandle(), nullptr);
}

TEST_F(HostForm, LibraryComboBoxIsNotFocusedWhenNothingIs) {
    auto& combo = Add<TComboBox>(8, 8, 100, 21);
    EXPECT_FALSE(combo.Focused());
    EXPECT_FALSE(combo.HandleAllocated());
    Show();
    SetFocus(nullptr);
    EXPECT_FALSE(combo.Focused()) << "a null focus must not match the missing list window";
    SetFocus(combo.EditHandle());
    EXPECT_TRUE(combo.Focused());
}

TEST_F(HostForm, UndoingAnAlignmentRestoresTheExplicitBounds) {
    auto& bar = Add<TCoolBar>(20, 30, 120, 33);
    EXPECT_EQ(bar.Align(), TAlign::alTop);
    EXPECT_EQ(bar.Left(), 0);
    EXPECT_EQ(bar.Width(), 300) << "aligned to the top, it spans its parent";
    bar.SetAlign(TAlign::alNone);
    EXPECT_EQ((std::array{bar.Left(), bar.Top(), bar.Width(), bar.Height()}), (std::array{20, 30, 120, 33}));
}

}  // namespace
