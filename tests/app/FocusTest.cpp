// The guarded focus query of the combo boxes, the program's and the
// library's, and the two places that act on it.

#include <windows.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

#include "ForeignWindow.h"
#include "HostForm.h"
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
    Show();
    query.arrange(*this, combo);
    Settle(20);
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
