// Where the focus is after the library lays out the cool bar's band anew or
// re-creates the combo box's window, as the user and an accessibility tool
// see it from outside: the combo box keeps the focus it had, whether its
// edit part or its own window had it, and is given it anew; a focus
// elsewhere stays there; while another application is active, the program
// takes no focus, and the combo box has it when the user comes back.
// The shipped program's own handlers never ask for either, so a build of it
// with triggers does (ProgramWithTriggers.cpp).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FocusEvents.h"
#include "FocusTriggers.h"
#include "OtherApplication.h"
#include "StartedProgram.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

using testing::Contains;
using testing::IsEmpty;

enum class Before { EditPartFocused, OwnWindowFocused, ListBoxFocused, AnotherApplicationActive };
enum class FocusOn { EditPart, ComboBox, ListBox, NoWindow };

struct HandOverCase {
    const char* name;
    UINT FocusTriggers::* request;
    Before before;
    FocusOn after;
    // The focus events show the window of `after` given the focus again. The
    // system ignores a focus given to the window that has it: a hand-back
    // to the combo box's own window shows only once that window is new.
    bool givenAnew;
};

void PrintTo(const HandOverCase& handOver, std::ostream* out) { *out << handOver.name; }

class FocusHandOverTest : public StartedProgram, public testing::WithParamInterface<HandOverCase> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start(ProgramUnderTest::WindowsPath(VARIANT_WithTriggers)));
        focusEvents.emplace(program->ProcessId());
    }

    void Request(UINT FocusTriggers::* request) const {
        ASSERT_EQ(tools::Query(form, triggers.*request), FocusTriggers::Done) << "the program ignored the request";
    }

    // The thread's focus once it is `window`, or what it is instead.
    testing::AssertionResult FocusComesTo(HWND window, const char* what) const {
        if (WaitUntil([&] { return ProgramThread().hwndFocus == window; }, what)) return testing::AssertionSuccess();
        const HWND focus = ProgramThread().hwndFocus;
        return testing::AssertionFailure()
               << "focus on " << focus << " of class " << testing::PrintToString(tools::ClassNameOf(focus))
               << ", not on " << what << " (" << window << ")";
    }

    void Arrange(Before before) {
        switch (before) {
            case Before::EditPartFocused: ASSERT_TRUE(FocusComesTo(parts.edit, "the edit part")); break;
            case Before::OwnWindowFocused:
                ASSERT_NO_FATAL_FAILURE(Request(&FocusTriggers::makeDropDownList));
                parts = MainWindowParts(form);
                ASSERT_EQ(parts.edit, nullptr) << "the combo box is still editable";
                ASSERT_TRUE(FocusComesTo(parts.combo, "the combo box's own window"));
                break;
            case Before::ListBoxFocused:
                // A click on the list box, which takes the focus on the button's press.
                tools::Query(parts.list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
                tools::Query(parts.list, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
                ASSERT_TRUE(FocusComesTo(parts.list, "the list box"));
                break;
            case Before::AnotherApplicationActive:
                other.emplace();
                ASSERT_TRUE(other->ComeToTheFrontFrom(form));
                break;
        }
    }

    HWND WindowOf(FocusOn focus) const {
        switch (focus) {
            case FocusOn::EditPart: return parts.edit;
            case FocusOn::ComboBox: return parts.combo;
            case FocusOn::ListBox: return parts.list;
            case FocusOn::NoWindow: return nullptr;
        }
        return nullptr;
    }

    const FocusTriggers triggers;
    std::optional<FocusEvents> focusEvents;
    std::optional<OtherApplication> other;
};

TEST_P(FocusHandOverTest, LeavesTheFocusWhereTheUserExpectsIt) {
    const HandOverCase& handOver = GetParam();
    ASSERT_NO_FATAL_FAILURE(Arrange(handOver.before));
    focusEvents->Take();

    ASSERT_NO_FATAL_FAILURE(Request(handOver.request));

    const std::vector<HWND> givenTheFocus = focusEvents->Take();
    parts = MainWindowParts(form);  // a re-created combo box has new windows
    const HWND expected = WindowOf(handOver.after);
    EXPECT_EQ(ProgramThread().hwndFocus, expected)
        << "focus on " << testing::PrintToString(tools::ClassNameOf(ProgramThread().hwndFocus));
    if (handOver.givenAnew)
        EXPECT_THAT(givenTheFocus, Contains(expected)) << "the focus was not handed back";
    else
        EXPECT_THAT(givenTheFocus, IsEmpty()) << "the focus was handed over";

    if (other) {
        EXPECT_EQ(ProgramThread().hwndActive, nullptr);
        EXPECT_EQ(GetForegroundWindow(), other->Window());
        ASSERT_TRUE(OtherApplication::BringToFront(form));
        EXPECT_TRUE(FocusComesTo(parts.edit, "the edit part, once the program is back"));
    } else {
        EXPECT_EQ(ProgramThread().hwndActive, form);
    }
}

const HandOverCase HandOverCases[] = {
    {"BandUpdate_EditPartFocused", &FocusTriggers::updateBands, Before::EditPartFocused, FocusOn::EditPart, true},
    {"BandUpdate_OwnWindowFocused", &FocusTriggers::updateBands, Before::OwnWindowFocused, FocusOn::ComboBox, false},
    {"BandUpdate_ListBoxFocused", &FocusTriggers::updateBands, Before::ListBoxFocused, FocusOn::ListBox, false},
    {"BandUpdate_AnotherApplicationActive", &FocusTriggers::updateBands, Before::AnotherApplicationActive,
     FocusOn::NoWindow, false},
    {"Recreation_EditPartFocused", &FocusTriggers::recreateComboBox, Before::EditPartFocused, FocusOn::EditPart, true},
    {"Recreation_OwnWindowFocused", &FocusTriggers::recreateComboBox, Before::OwnWindowFocused, FocusOn::ComboBox,
     true},
    {"Recreation_ListBoxFocused", &FocusTriggers::recreateComboBox, Before::ListBoxFocused, FocusOn::ListBox, false},
    {"Recreation_AnotherApplicationActive", &FocusTriggers::recreateComboBox, Before::AnotherApplicationActive,
     FocusOn::NoWindow, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FocusHandOverTest, testing::ValuesIn(HandOverCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
