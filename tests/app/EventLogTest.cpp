// Which lifecycle events the main window logs, and that logging never
// disturbs the list.

#include <windows.h>

#include <functional>
#include <memory>

#include "ForeignWindow.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
const Lines StartUp{"OnCreate", "OnShow", "OnActivate"};

struct EventCase {
    const char* name;
    std::function<void(TForm1&)> action;
    Lines added;
};

void HideAndShow(TForm1& form) {
    form.Hide();
    Settle();
    form.Show();
    Settle();
}

void ActivateAnotherFormAndBack(TForm1& form) {
    auto* dialog = new ui::win::TForm(&ui::win::Application);
    dialog->SetCaption("Dialog");
    dialog->SetClientSize(100, 50);
    dialog->CreateNew();
    dialog->Show();
    PumpUntil([&] { return GetActiveWindow() == dialog->Handle(); });
    SetActiveWindow(form.Handle());
    PumpUntil([&] { return GetActiveWindow() == form.Handle(); });
    Settle();
    delete dialog;
}

void LetAnotherThreadTakeTheFocusAndGiveItBack(TForm1& form) {
    ForeignWindow other;
    other.TakeFocus();
    SetForegroundWindow(form.Handle());
    PumpUntil([&] { return GetActiveWindow() == form.Handle(); });
    Settle();
}

// Not a hide and a show, nor an activation from another form.
void MinimizeAndRestore(TForm1& form) {
    ShowWindow(form.Handle(), SW_MINIMIZE);
    Settle();
    ShowWindow(form.Handle(), SW_RESTORE);
    PumpUntil([&] { return GetActiveWindow() == form.Handle(); });
    Settle();
}

void Paint(TForm1& form) {
    for (int i = 0; i < 5; ++i) {
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Settle(10);
    }
}

class EventLog : public MainWindowFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventLog, AddsExactlyTheEventsDelivered) {
    Start();
    ASSERT_EQ(Log(), StartUp);
    GetParam().action(*form);
    Lines expected = StartUp;
    expected.insert(expected.end(), GetParam().added.begin(), GetParam().added.end());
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

TEST_F(MainWindowFixture, CreationEventFindsTheWholeTreeLoaded) {
    ui::win::Application.CreateForm(form);
    EXPECT_EQ(Log(), Lines{"OnCreate"});
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    ASSERT_NE(form->Frame21, nullptr);
    EXPECT_TRUE(form->Frame21->ComboBox1->HandleAllocated());
}

TEST_F(MainWindowFixture, AppendingNeitherSelectsNorScrolls) {
    Start();
    for (int i = 0; i < 20; ++i) HideAndShow(*form);
    const HWND list = form->ListBox1->Handle();
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 23);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(MainWindowFixture, ErrorsInHandlersReachTheApplicationAndTheLoopGoesOn) {
    Start();
    form->OnShow = [this](ui::core::TObject*) {
        form->ListBox1->Items().Add("OnShow");
        throw std::runtime_error("show failed");
    };
    form->OnPaint = [](ui::core::TObject*) { throw std::runtime_error("paint failed"); };
    constexpr int cycles = 5;
    for (int i = 0; i < cycles; ++i) HideAndShow(*form);

    Lines expected = StartUp;
    expected.insert(expected.end(), cycles, "OnShow");
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(std::count(reportedErrors.begin(), reportedErrors.end(), "show failed"), cycles);
    EXPECT_GE(std::count(reportedErrors.begin(), reportedErrors.end(), "paint failed"), 1);
    EXPECT_TRUE(IsWindowVisible(form->Handle())) << "an error in the show handler does not stop the showing";
}

}  // namespace
}  // namespace test
