// The combo box's guarded focus query, and the two places that act on it.

#include <windows.h>

#include <functional>
#include <memory>

#include "ForeignWindow.h"
#include "Form.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"

namespace test {
namespace {

// A plain form with the program's combo box and a list box beside it.
struct Host {
    explicit Host(ui::win::TComboBoxStyle style) {
        form = new ui::win::TForm(&ui::win::Application);
        form->SetClientSize(300, 200);
        combo = new TComboBox(form);
        combo->SetParent(form);
        combo->SetBounds(8, 8, 150, 100);
        combo->SetStyle(style);
        list = new ui::win::TListBox(form);
        list->SetParent(form);
        list->SetBounds(8, 120, 150, 60);
    }
    ~Host() { delete form; }
    void Show() {
        form->CreateNew();
        form->Show();
        PumpUntil([this] { return GetActiveWindow() == form->Handle(); });
    }

    ui::win::TForm* form;
    TComboBox* combo;
    ui::win::TListBox* list;
    std::unique_ptr<ForeignWindow> other;  // another application, when a case needs one
};

struct QueryCase {
    const char* name;
    ui::win::TComboBoxStyle style;
    std::function<void(Host&)> arrange;  // null: the combo box's window is never created
    bool focused;
};

class GuardedQuery : public MainWindowFixture, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(GuardedQuery, AnswersFromTheWindowThatHoldsTheFocus) {
    Host host(GetParam().style);
    if (GetParam().arrange) {
        host.Show();
        GetParam().arrange(host);
        Settle(20);
    }
    EXPECT_EQ(host.combo->Focused(), GetParam().focused);
    EXPECT_EQ(host.combo->HandleAllocated(), static_cast<bool>(GetParam().arrange))
        << "asking never creates the window";
}

using ui::win::TComboBoxStyle;

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedQuery,
    ::testing::Values(
        QueryCase{"BeforeTheWindowExists", TComboBoxStyle::csDropDown, nullptr, false},
        QueryCase{"NoWindowOfTheThreadHasTheFocus", TComboBoxStyle::csDropDown, [](Host&) { SetFocus(nullptr); },
                  false},
        QueryCase{"AnotherThreadHasTheFocus", TComboBoxStyle::csDropDown,
                  [](Host& h) {
                      h.other = std::make_unique<ForeignWindow>();
                      h.other->TakeFocus();
                  },
                  false},
        QueryCase{"EditPart", TComboBoxStyle::csDropDown, [](Host& h) { SetFocus(h.combo->EditHandle()); }, true},
        QueryCase{"OwnWindow", TComboBoxStyle::csDropDownList, [](Host& h) { SetFocus(h.combo->Handle()); }, true},
        QueryCase{"ListPart", TComboBoxStyle::csSimple, [](Host& h) { SetFocus(h.combo->ListHandle()); }, true},
        QueryCase{"AnotherControl", TComboBoxStyle::csDropDown, [](Host& h) { SetFocus(h.list->Handle()); }, false}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

TEST_F(MainWindowFixture, ListHandleIsNullForTheDropDownStyle) {
    Start();
    EXPECT_NE(form->Frame21->ComboBox1->EditHandle(), nullptr);
    EXPECT_EQ(form->Frame21->ComboBox1->ListHandle(), nullptr);
}

struct HandOverCase {
    const char* name;
    std::function<void(TFrame2&)> handOver;
};

class HandOver : public MainWindowFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, LeavesTheFocusAloneWhileNoWindowOfTheThreadHasIt) {
    Start();
    ForeignWindow other;
    other.TakeFocus();
    ASSERT_EQ(GetFocus(), nullptr);
    GetParam().handOver(*form->Frame21);
    Settle();
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), other.Handle());
}

TEST_P(HandOver, GivesTheFocusBackToTheComboBoxThatHadIt) {
    Start();
    TComboBox& combo = *form->Frame21->ComboBox1;
    ASSERT_TRUE(combo.Focused());
    GetParam().handOver(*form->Frame21);
    Settle();
    EXPECT_EQ(GetFocus(), combo.EditHandle());
    EXPECT_EQ(combo.Text(), "ComboBox1");
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOver,
                         ::testing::Values(HandOverCase{"BandUpdate",
                                                        [](TFrame2& frame) {
                                                            ui::win::TCoolBand& band = frame.CoolBar1->Bands().Band(0);
                                                            band.SetWidth(band.Width());
                                                        }},
                                           HandOverCase{"Recreation",
                                                        [](TFrame2& frame) { frame.ComboBox1->RecreateWnd(); }}),
                         [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

}  // namespace
}  // namespace test
