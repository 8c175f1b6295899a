// The guarded focus query of the combo boxes, the program's and the
// library's, the plain one of other controls, and the cool bar that acts on
// it: it hands the focus back to its band's control that had it, and leaves
// it alone while no window of the thread has it; and the focus a form gives
// back when it is activated again.

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>

#include "CoolBar.h"
#include "ForeignWindow.h"
#include "HostForm.h"
#include "ListBox.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"

namespace test {
namespace {

using ui::win::TComboBoxStyle;
using ui::win::TCustomCombo;

// A combo box of class T owned by `form` and placed in `parent`.
template <class T>
TCustomCombo& NewComboBox(ui::win::TForm& form, ui::win::TWinControl& parent) {
    auto* combo = new T(&form);
    combo->SetParent(&parent);
    combo->SetBounds(8, 8, 150, 100);
    return *combo;
}

struct ComboBoxClass {
    const char* name;
    TCustomCombo& (*add)(ui::win::TForm& form, ui::win::TWinControl& parent);
};

class GuardedQuery;

struct QueryCase {
    const char* name;
    TComboBoxStyle style;
    bool windowExists;  // false: the combo box is in a form whose window was never created
    std::function<void(GuardedQuery&, TCustomCombo&)> arrange;
    bool focused;
};

void PrintTo(const QueryCase& query, std::ostream* out) { *out << query.name; }
void PrintTo(const ComboBoxClass& comboBoxClass, std::ostream* out) { *out << comboBoxClass.name << " class"; }

// A shown form with a list box, and the combo box under test.
class GuardedQuery : public HostForm, public ::testing::WithParamInterface<std::tuple<QueryCase, ComboBoxClass>> {
public:
    ui::win::TListBox* list = nullptr;
    std::unique_ptr<ForeignWindow> other;  // another application, when a case needs one
};

TEST_P(GuardedQuery, AnswersFromTheWindowThatHoldsTheFocus) {
    const auto& [query, comboBoxClass] = GetParam();
    ui::win::TWinControl* parent = form;
    if (!query.windowExists) parent = new ui::win::TForm(form);
    TCustomCombo& combo = comboBoxClass.add(*form, *parent);
    combo.SetStyle(query.style);
    list = &Add<ui::win::TListBox>(8, 120, 150, 60);
    ASSERT_NO_FATAL_FAILURE(Show());
    // Each step that arranges the focus is done when it returns: the focus is this thread's own.
    ASSERT_NO_FATAL_FAILURE(query.arrange(*this, combo));
    EXPECT_EQ(combo.Focused(), query.focused);
    EXPECT_EQ(combo.HandleAllocated(), query.windowExists) << "asking never creates the window";
}

void FocusTheListBox(GuardedQuery& host, TCustomCombo&) { SetFocus(host.list->Handle()); }

const QueryCase QueryCases[] = {
    // The focus is on a window, so only the first step keeps the query from creating one.
    {"BeforeTheWindowExists", TComboBoxStyle::csDropDown, false, FocusTheListBox, false},
    {"NoWindowOfTheThreadHasTheFocus", TComboBoxStyle::csDropDown, true,
     [](GuardedQuery&, TCustomCombo&) { SetFocus(nullptr); }, false},
    {"AnotherThreadHasTheFocus", TComboBoxStyle::csDropDown, true,
     [](GuardedQuery& host, TCustomCombo&) {
         host.other = std::make_unique<ForeignWindow>();
         host.other->TakeFocus();
     },
     false},
    {"EditPart", TComboBoxStyle::csDropDown, true,
     [](GuardedQuery&, TCustomCombo& combo) { SetFocus(combo.EditHandle()); }, true},
    {"OwnWindow", TComboBoxStyle::csDropDownList, true,
     [](GuardedQuery&, TCustomCombo& combo) { SetFocus(combo.Handle()); }, true},
    {"ListPart", TComboBoxStyle::csSimple, true,
     [](GuardedQuery&, TCustomCombo& combo) { SetFocus(combo.ListHandle()); }, true},
    {"AnotherControl", TComboBoxStyle::csDropDown, true, FocusTheListBox, false},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedQuery,
    ::testing::Combine(::testing::ValuesIn(QueryCases),
                       ::testing::Values(ComboBoxClass{"Program", &NewComboBox<TComboBox>},
                                         ComboBoxClass{"Library", &NewComboBox<ui::win::TComboBox>})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

TEST_F(MainWindowFixture, ListHandleIsNullForTheDropDownStyle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_NE(form->Frame21->ComboBox1->EditHandle(), nullptr);
    EXPECT_EQ(form->Frame21->ComboBox1->ListHandle(), nullptr);
}

// Counts the times its window is given the focus.
template <class TBase>
class TFocusCounting : public TBase {
public:
    using TBase::TBase;
    int focusGiven = 0;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETFOCUS) ++focusGiven;
        return TBase::WndProc(message, wParam, lParam);
    }
};

template <class T>
class CoolBarHandOver : public HostForm {};

struct ComboBoxClassName {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, TComboBox> ? "Program" : "Library";
    }
};

using ComboBoxClasses = ::testing::Types<TComboBox, ui::win::TComboBox>;
TYPED_TEST_SUITE(CoolBarHandOver, ComboBoxClasses, ComboBoxClassName);

// Applying a band hands the focus to its control when the control's own
// query says it had it. Nothing on the way takes the focus away under Wine,
// so the hand-over shows only as the focus given anew.
TYPED_TEST(CoolBarHandOver, GivesTheFocusToTheBandsControlThatHadIt) {
    auto& bar = this->template Add<ui::win::TCoolBar>(0, 0, 300, 40);
    auto& combo = this->template Add<TFocusCounting<TypeParam>>(8, 100, 150, 21);
    ASSERT_NO_FATAL_FAILURE(this->Show());
    auto& band = static_cast<ui::win::TCoolBand&>(bar.Bands().Add());
    band.SetControl(&combo);
    SetFocus(combo.EditHandle());
    combo.focusGiven = 0;
    band.SetWidth(band.Width());
    EXPECT_EQ(combo.focusGiven, 1);
    EXPECT_EQ(GetFocus(), combo.EditHandle());
}

// A list box asks the base class, which answers from its one window: a band
// update or a re-creation gives the focus back to it if it had it, and takes
// none from another control. (A band update that gives a list box the focus
// it has shows nothing: the system sends no WM_SETFOCUS for it.)
struct ListBoxHandOverCase {
    const char* name;
    bool listBoxHadTheFocus;
    std::function<void(ui::win::TCoolBand&, ui::win::TListBox&)> step;
};

void PrintTo(const ListBoxHandOverCase& handOver, std::ostream* out) { *out << handOver.name; }

class ListBoxHandOver : public HostForm, public ::testing::WithParamInterface<ListBoxHandOverCase> {};

TEST_P(ListBoxHandOver, LeavesTheFocusWhereItWas) {
    auto& bar = Add<ui::win::TCoolBar>(0, 0, 300, 40);
    auto& list = Add<TFocusCounting<ui::win::TListBox>>(8, 100, 150, 60);
    auto& other = Add<ui::win::TListBox>(170, 100, 100, 60);
    ASSERT_NO_FATAL_FAILURE(Show());
    auto& band = static_cast<ui::win::TCoolBand&>(bar.Bands().Add());
    band.SetControl(&list);
    SetFocus(GetParam().listBoxHadTheFocus ? list.Handle() : other.Handle());
    list.focusGiven = 0;
    GetParam().step(band, list);
    EXPECT_EQ(GetFocus(), GetParam().listBoxHadTheFocus ? list.Handle() : other.Handle());
    if (!GetParam().listBoxHadTheFocus) EXPECT_EQ(list.focusGiven, 0);
}

void UpdateTheBand(ui::win::TCoolBand& band, ui::win::TListBox&) { band.SetWidth(band.Width()); }
void RecreateTheListBox(ui::win::TCoolBand&, ui::win::TListBox& list) { list.RecreateWnd(); }

INSTANTIATE_TEST_SUITE_P(Cases, ListBoxHandOver,
                         ::testing::Values(ListBoxHandOverCase{"BandUpdate_ListBoxHadIt", true, UpdateTheBand},
                                           ListBoxHandOverCase{"BandUpdate_AnotherControlHadIt", false, UpdateTheBand},
                                           ListBoxHandOverCase{"Recreation_ListBoxHadIt", true, RecreateTheListBox},
                                           ListBoxHandOverCase{"Recreation_AnotherControlHadIt", false,
                                                               RecreateTheListBox}),
                         [](const ::testing::TestParamInfo<ListBoxHandOverCase>& info) { return info.param.name; });

// Activated again, the form gives the focus back to the control that had it,
// or, where that one can no longer take it, to the first in tab order.
struct ReactivationCase {
    const char* name;
    std::function<void(ui::win::TListBox&)> meanwhile;  // done to the control that had the focus
    int focusAfter;                                     // the list box that has it afterwards
};

void PrintTo(const ReactivationCase& reactivation, std::ostream* out) { *out << reactivation.name; }

class Reactivation : public HostForm, public ::testing::WithParamInterface<ReactivationCase> {};

TEST_P(Reactivation, GivesTheFocusBackToAControlThatCanTakeIt) {
    const std::array<ui::win::TListBox*, 2> lists{&Add<ui::win::TListBox>(8, 8, 80, 80),
                                                  &Add<ui::win::TListBox>(100, 8, 80, 80)};
    ASSERT_NO_FATAL_FAILURE(Show());
    SetFocus(lists[1]->Handle());
    const auto other = std::make_unique<ui::win::TForm>(&ui::win::Application);
    other->SetClientSize(100, 50);
    other->CreateNew();
    other->Show();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == other->Handle(); }, "the other form to be active"));
    GetParam().meanwhile(*lists[1]);
    SetActiveWindow(form->Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form->Handle(); }, "the form to be active again"));
    EXPECT_EQ(GetFocus(), lists[GetParam().focusAfter]->Handle());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reactivation,
    ::testing::Values(ReactivationCase{"ItStillCan", [](ui::win::TListBox&) {}, 1},
                      ReactivationCase{"ItWasHidden", [](ui::win::TListBox& list) { list.SetVisible(false); }, 0},
                      ReactivationCase{"ItWasDisabled",
                                       [](ui::win::TListBox& list) { EnableWindow(list.Handle(), FALSE); }, 0}),
    [](const ::testing::TestParamInfo<ReactivationCase>& info) { return info.param.name; });

struct HandOverCase {
    const char* name;
    std::function<void(TFrame2&)> handOver;
};

class HandOver : public MainWindowFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, LeavesTheFocusAloneWhileNoWindowOfTheThreadHasIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ForeignWindow other;
    ASSERT_NO_FATAL_FAILURE(other.TakeFocus());
    GetParam().handOver(*form->Frame21);
    // A focus taken back would be no condition to wait for: it gets the time to come.
    Settle();
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), other.Handle());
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
