// A band's control shows and hides with its band: the rebar itself leaves a
// hidden band's child on screen, where it would take the focus.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>

#include "Application.h"
#include "ApplicationOnce.h"
#include "ComboBox.h"
#include "CoolBar.h"
#include "Form.h"
#include "MapDescriptionSource.h"
#include "MemberTable.h"
#include "MessagePump.h"
#include "Reader.h"
#include "StandardClasses.h"

namespace test {
namespace {

using namespace ui::win;

// Creates a form whose cool bar has one band carrying a combo box, performs one step on the bar,
// the band or the combo box, and checks whether the combo box is visible. SetUp stores the band
// shown or hidden, creates the form and waits for it to be active. The test then runs the step and
// waits for the expected visibility; where the combo box should be hidden, it lets things settle,
// looks again and checks the focus too.
class THiddenBandForm : public TForm {
    UI_DECLARE_CLASS()
public:
    using TForm::TForm;
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("CoolBar1", CoolBar1);
        members.Field("ComboBox1", ComboBox1);
        TForm::DeclareMembers(members);
    }

    TCoolBar* CoolBar1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
};
UI_DEFINE_CLASS(THiddenBandForm, TForm)

// A form with a cool bar whose one band, visible as stored, carries a combo box.
// clang-format off
std::string FormWithBand(bool bandVisible) {
    return R"(object Form: THiddenBandForm
  ClientWidth = 300
  ClientHeight = 120
  object CoolBar1: TCoolBar
    Width = 300
    Height = 33
    Bands = <
      item
        Control = ComboBox1
        MinHeight = 21
        Width = 200
        Visible = )" + std::string(bandVisible ? "True" : "False") + R"(
      end>
    object ComboBox1: TComboBox
      Left = 11
      Width = 150
      Text = "ComboBox1"
    end
  end
end
)";
}
// clang-format on

struct BandStep {
    const char* name;
    bool storedVisible;
    std::function<void(TCoolBar&, TComboBox&)> step;
    bool comboShows;
};

void PrintTo(const BandStep& step, std::ostream* out) { *out << step.name; }

class HiddenBand : public ::testing::TestWithParam<BandStep> {
public:
    static void SetUpTestSuite() { InitializeApplicationOnce(); }

protected:
    void SetUp() override {
        const ui::core::test::MapDescriptionSource source(
            {{"THIDDENBANDFORM", FormWithBand(GetParam().storedVisible)}});
        form = std::make_unique<THiddenBandForm>(&Application);
        form->Create(ui::core::TReader(StandardClasses(), source));
        // IsWindowVisible also requires the parent windows to be visible, so the form has to be
        // shown before the step; otherwise the combo box would count as hidden in every case.
        form->Show();
        ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == form->Handle(); }, "the form to be active"));
    }

    std::unique_ptr<THiddenBandForm> form;
};

TEST_P(HiddenBand, ShowsTheControlExactlyWhileTheBandShows) {
    GetParam().step(*form->CoolBar1, *form->ComboBox1);
    // Taken after the step, since a step may recreate the window: the handle of a destroyed one
    // counts as not visible and would let a hidden case pass wrongly.
    const HWND combo = form->ComboBox1->Handle();
    ASSERT_TRUE(PumpUntil([&] { return (IsWindowVisible(combo) != FALSE) == GetParam().comboShows; },
                          GetParam().comboShows ? "the combo box to show" : "the combo box to hide"));
    if (!GetParam().comboShows) {
        // Hidden at the first look, it could still show: that is no condition
        // to wait for, so it gets the time to come.
        Settle();
        EXPECT_FALSE(IsWindowVisible(combo)) << "the combo box showed after all";
        const HWND focus = GetFocus();
        // The edit part of a combo box is a window of its own and can hold the focus in its place,
        // so children are checked as well.
        EXPECT_FALSE(focus == combo || IsChild(combo, focus)) << "a hidden combo box holds the focus";
    }
}

void NoStep(TCoolBar&, TComboBox&) {}
void HideBand(TCoolBar& bar, TComboBox&) { bar.Bands().Band(0).SetVisible(false); }
void ShowBand(TCoolBar& bar, TComboBox&) { bar.Bands().Band(0).SetVisible(true); }

// ShownAgainWithTheBand stores the band hidden, shows it and expects the combo box to appear.
// ControlMovedOutOfAHiddenBand gives the combo box the bar's own parent; it is then in no hidden
// band and has to show.
INSTANTIATE_TEST_SUITE_P(
    Steps, HiddenBand,
    ::testing::Values(BandStep{"StoredHidden", false, NoStep, false}, BandStep{"StoredVisible", true, NoStep, true},
                      BandStep{"HiddenLater", true, HideBand, false},
                      BandStep{"ShownAgainWithTheBand", false, ShowBand, true},
                      BandStep{"ControlMadeVisibleInAHiddenBand", false,
                               [](TCoolBar&, TComboBox& combo) {
                                   // Switching off first makes the next call a change of value.
                                   // The combo box then asks to be visible while its band is
                                   // hidden, and the band has to win.
                                   combo.SetVisible(false);
                                   combo.SetVisible(true);
                               },
                               false},
                      BandStep{"ControlRecreatedInAHiddenBand", false,
                               [](TCoolBar&, TComboBox& combo) { combo.RecreateWnd(); }, false},
                      BandStep{"CoolBarRecreatedWithAHiddenBand", false,
                               [](TCoolBar& bar, TComboBox&) { bar.RecreateWnd(); }, false},
                      BandStep{"ControlMovedOutOfAHiddenBand", false,
                               [](TCoolBar& bar, TComboBox& combo) { combo.SetParent(bar.Parent()); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
