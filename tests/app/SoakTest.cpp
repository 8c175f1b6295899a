// Thousands of lifecycle cycles on the real main window: the log holds
// exactly the lines they add, windows come back, and our code holds exactly
// what it held. What the heaps keep beyond that is the system's, printed.

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <functional>

#include "LiveAllocations.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "ProcessFigures.h"

namespace test {
namespace {

constexpr int Cycles = 1000;

// Our code's allocations are counted exactly; the heaps' figure is ours and
// the system's together, and under Wine 10 not even what is in use
// (ProcessFigures.h), so the system's share is told apart, not checked.
struct Held {
    LiveAllocations ours;
    ProcessFigures process;

    static Held Now() { return {LiveAllocations::Now(), ProcessFigures::Now()}; }
};

long long Growth(std::size_t before, std::size_t after) {
    return static_cast<long long>(after) - static_cast<long long>(before);
}

void Print(const char* phase, int cycles, const Held& before, const Held& after) {
    const long long systemShare =
        Growth(before.process.heapBytes, after.process.heapBytes) - Growth(before.ours.bytes, after.ours.bytes);
    std::printf("soak %s %d cycles: windows %zu -> %zu; ours %zu blocks, %zu bytes -> %zu blocks, %zu bytes; "
                "all heaps %zu -> %zu bytes, the system's share %+lld\n",
                phase, cycles, before.process.windows, after.process.windows, before.ours.blocks, before.ours.bytes,
                after.ours.blocks, after.ours.bytes, before.process.heapBytes, after.process.heapBytes, systemShare);
}

class Soak : public MainWindowFixture {
protected:
    // Runs `cycle` the given number of times, handling queued messages now and then.
    Held Run(const std::function<void()>& cycle) {
        cycle();  // the first run may create what later runs reuse
        Settle(20);
        const Held before = Held::Now();
        for (int i = 1; i < Cycles; ++i) {
            cycle();
            if (i % 50 == 0) ui::win::Application.ProcessMessages();
        }
        Settle(20);
        return before;
    }

    void ExpectGivenBack(const Held& before) {
        const Held after = Held::Now();
        Print(::testing::UnitTest::GetInstance()->current_test_info()->name(), Cycles, before, after);
        EXPECT_EQ(after.process.windows, before.process.windows);
        EXPECT_EQ(after.ours.blocks, before.ours.blocks);
        EXPECT_EQ(after.ours.bytes, before.ours.bytes);
    }
};

TEST_F(Soak, RecreationsAndBandUpdatesLeaveNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TFrame2& frame = *form->Frame21;
    const Held before = Run([&] {
        frame.ComboBox1->RecreateWnd();
        ui::win::TCoolBand& band = frame.CoolBar1->Bands().Band(0);
        band.SetWidth(band.Width());
    });
    ExpectGivenBack(before);
    // The rebar's bands are the system's: a band added on each update would
    // show in no count of ours.
    EXPECT_EQ(SendMessageW(frame.CoolBar1->Handle(), RB_GETBANDCOUNT, 0, 0), 1);
    EXPECT_EQ(Log().size(), 3u);
    EXPECT_EQ(frame.ComboBox1->Text(), "ComboBox1");
    EXPECT_EQ(frame.CoolBar1->Bands().Band(0).Control(), frame.ComboBox1);
}

struct LoggingCase {
    const char* name;
    std::function<void(TForm1& form, ui::win::TForm& dialog)> cycle;
    const char* line;  // what each cycle adds to the log
};

class LoggingSoak : public Soak, public ::testing::WithParamInterface<LoggingCase> {};

TEST_P(LoggingSoak, AddsExactlyItsLinesAndKeepsOnlyThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Another form of the application, hidden: present for activations, never shown by a hide.
    auto* dialog = new ui::win::TForm(&ui::win::Application);
    dialog->SetClientSize(100, 50);
    dialog->CreateNew();
    // The system's list box keeps the lines, in the system's share of the
    // heaps: the check of the log below says exactly what it holds.
    const Held before = Run([&] { GetParam().cycle(*form, *dialog); });
    ExpectGivenBack(before);
    delete dialog;

    std::vector<std::string> expected{"OnCreate", "OnShow", "OnActivate"};
    expected.insert(expected.end(), Cycles, GetParam().line);
    const std::vector<std::string> log = Log();
    EXPECT_EQ(log.size(), expected.size());
    EXPECT_TRUE(log == expected) << "the log is not the lines the cycles must add, in order";
    EXPECT_TRUE(reportedErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(Cycles, LoggingSoak,
                         ::testing::Values(LoggingCase{"HideAndShow",
                                                       [](TForm1& form, ui::win::TForm&) {
                                                           form.Hide();
                                                           form.Show();
                                                       },
                                                       "OnShow"},
                                           LoggingCase{"ActivationFromAnotherForm",
                                                       [](TForm1& form, ui::win::TForm& dialog) {
                                                           dialog.Show();
                                                           dialog.Hide();
                                                           SetActiveWindow(form.Handle());
                                                       },
                                                       "OnActivate"}),
                         [](const ::testing::TestParamInfo<LoggingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace test
