// Which lifecycle events the main window logs, and that logging never
// disturbs the list.

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "ForeignWindow.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
// The log after a plain start, in order; the expected logs below begin with it.
const Lines StartUp{"OnCreate", "OnShow", "OnActivate"};

struct EventCase {
    // Also ends the test's name, so it must be unique among the cases and free of spaces.
    const char* name;
    std::function<void(TForm1&)> action;
    // Lines expected after the start-up ones; empty when the action must log nothing.
    Lines added;
};

// Waits for the hide to take effect before showing, so each call is one full cycle and adds one
// OnShow.
void HideAndShow(TForm1& form) {
    form.Hide();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(form.Handle()); }, "the form to hide"));
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(form.Handle()) != FALSE; }, "the form to show again"));
}

// The activation moves between two forms of one application, which is what brings a second
// OnActivate. The dialog is destroyed on return, when the form is already active again.
void ActivateAnotherFormAndBack(TForm1& form) {
    const auto dialog = std::make_unique<ui::win::TForm>(&ui::win::Application);
    dialog->SetText("Dialog");
    dialog->SetClientSize(100, 50);
    dialog->CreateNew();
    dialog->Show();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == dialog->Handle(); }, "the other form to be active"));
    SetActiveWindow(form.Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Handle(); }, "the form to be active again"));
}

// Here the activation leaves for another thread's window, not another form, so no OnActivate is
// expected on the way back.
void LetAnotherThreadTakeTheFocusAndGiveItBack(TForm1& form) {
    ForeignWindow other;
    ASSERT_NO_FATAL_FAILURE(other.TakeFocus());
    SetForegroundWindow(form.Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Handle(); }, "the form to be active again"));
}

// Not a hide and a show, nor an activation from another form.
void MinimizeAndRestore(TForm1& form) {
    ShowWindow(form.Handle(), SW_MINIMIZE);
    ASSERT_TRUE(PumpUntil([&] { return IsIconic(form.Handle()) != FALSE; }, "the form to be minimized"));
    ShowWindow(form.Handle(), SW_RESTORE);
    // Being restored is not enough: the activation must have come back too, or a line it caused
    // could be missed.
    ASSERT_TRUE(PumpUntil([&] { return !IsIconic(form.Handle()) && GetActiveWindow() == form.Handle(); },
                          "the form to be restored and active again"));
}

// RDW_UPDATENOW paints before each call returns, so all five repaints are over when this ends.
void Paint(TForm1& form) {
    for (int i = 0; i < 5; ++i)
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void PrintTo(const EventCase& eventCase, std::ostream* out) { *out << eventCase.name; }

class EventLog : public MainWindowFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventLog, AddsExactlyTheEventsDelivered) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A failed assertion inside an action only leaves that action; the macro is what ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(GetParam().action(*form));
    Lines expected = StartUp;
    expected.insert(expected.end(), GetParam().added.begin(), GetParam().added.end());
    // With HideAndShow this waits for 3 + 1 = 4 lines. Where nothing is added, the 3 are already
    // there and it returns at once. Comparing with >= lets a surplus line end the wait too, so the
    // comparison below shows the whole log.
    ASSERT_TRUE(PumpUntil([&] { return Log().size() >= expected.size(); }, "the lines the events add"));
    // A line too many has no condition to wait for: it gets the time to come.
    Settle();
    EXPECT_EQ(Log(), expected);
    EXPECT_TRUE(reportedErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventLog,
    ::testing::Values(EventCase{"StartUp", [](TForm1&) {}, {}}, EventCase{"HideAndShow", HideAndShow, {"OnShow"}},
                      EventCase{"HideAndShowTwice",
                                [](TForm1& form) {
                                    HideAndShow(form);
                                    HideAndShow(form);
                                },
                                {"OnShow", "OnShow"}},
                      EventCase{"AnotherFormOfTheApplication", ActivateAnotherFormAndBack, {"OnActivate"}},
                      EventCase{"AnotherThreadTakesTheFocus", LetAnotherThreadTakeTheFocusAndGiveItBack, {}},
                      EventCase{"MinimizeAndRestore", MinimizeAndRestore, {}}, EventCase{"Painting", Paint, {}}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return info.param.name; });

// CreateForm is called without Start, so the log holds OnCreate alone and the form is still
// hidden. The handler writes to ListBox1 without a null check, so the fields must be set before it
// runs.
TEST_F(MainWindowFixture, CreationEventFindsTheWholeTreeLoaded) {
    ui::win::Application.CreateForm(form);
    EXPECT_EQ(Log(), Lines{"OnCreate"});
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    ASSERT_NE(form->Frame21, nullptr);
    EXPECT_TRUE(form->Frame21->ComboBox1->HandleAllocated());
}

TEST_F(MainWindowFixture, AppendingNeitherSelectsNorScrolls) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int i = 0; i < 20; ++i) ASSERT_NO_FATAL_FAILURE(HideAndShow(*form));
    const HWND list = form->ListBox1->Handle();
    // 3 start-up lines and 20 shows make 23.
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 23);
    // LB_ERR means that no line is selected, and a top index of 0 that the first line is still at
    // the top.
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(MainWindowFixture, ErrorsInHandlersReachTheApplicationAndTheLoopGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Takes the place of FormShow, so it has to log the line itself, and does so before it throws.
    form->OnShow = [this](ui::core::TObject*) {
        form->ListBox1->Items().Add("OnShow");
        throw std::runtime_error("show failed");
    };
    form->OnPaint = [](ui::core::TObject*) { throw std::runtime_error("paint failed"); };
    constexpr int cycles = 5;
    for (int i = 0; i < cycles; ++i) ASSERT_NO_FATAL_FAILURE(HideAndShow(*form));
    // The number of paints is not fixed, so one reported error is enough; the show errors are
    // counted exactly, one for each cycle.
    ASSERT_TRUE(
        PumpUntil([this] { return std::count(reportedErrors.begin(), reportedErrors.end(), "paint failed") > 0; },
                  "a paint to report its error"));

    // 3 + 5 = 8 lines: each show that threw ran its handler once, and no further activation was
    // logged.
    Lines expected = StartUp;
    expected.insert(expected.end(), cycles, "OnShow");
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(std::count(reportedErrors.begin(), reportedErrors.end(), "show failed"), cycles);
    EXPECT_TRUE(IsWindowVisible(form->Handle())) << "an error in the show handler does not stop the showing";
}

}  // namespace
}  // namespace test
