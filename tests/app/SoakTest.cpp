// Thousands of lifecycle cycles on the real main window: the log holds
// exactly the lines they add, and windows and memory come back.

#include <windows.h>

#include <cstdio>
#include <functional>

#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "ProcessFigures.h"

namespace test {
namespace {

constexpr int Cycles = 1000;
// What the system's list box keeps for one short line (measured under Wine: about 80).
constexpr std::size_t BytesPerLogLine = 128;

void Print(const char* phase, int cycles, const ProcessFigures& before, const ProcessFigures& after) {
    std::printf("soak %-34s %5d cycles: windows %zu -> %zu, heap %zu -> %zu bytes\n", phase, cycles, before.windows,
                after.windows, before.heapBytes, after.heapBytes);
}

class Soak : public MainWindowFixture {
protected:
    // Runs `cycle` the given number of times, handling queued messages now and then.
    ProcessFigures Run(const std::function<void()>& cycle) {
        cycle();  // the first run may create what later runs reuse
        Settle(20);
        const ProcessFigures before = ProcessFigures::Now();
        for (int i = 1; i < Cycles; ++i) {
            cycle();
            if (i % 50 == 0) ui::win::Application.ProcessMessages();
        }
        Settle(20);
        return before;
    }

    void ExpectGivenBack(const ProcessFigures& before, std::size_t heapAllowance) {
        const ProcessFigures after = ProcessFigures::Now();
        Print(::testing::UnitTest::GetInstance()->current_test_info()->name(), Cycles, before, after);
        EXPECT_EQ(after.windows, before.windows);
        EXPECT_LE(after.heapBytes, before.heapBytes + heapAllowance);
    }
};

TEST_F(Soak, RecreationsAndBandUpdatesLeaveNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TFrame2& frame = *form->Frame21;
    const ProcessFigures before = Run([&] {
        frame.ComboBox1->RecreateWnd();
        ui::win::TCoolBand& band = frame.CoolBar1->Bands().Band(0);
        band.SetWidth(band.Width());
    });
    ExpectGivenBack(before, 16 * 1024);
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
    const ProcessFigures before = Run([&] { GetParam().cycle(*form, *dialog); });
    ExpectGivenBack(before, static_cast<std::size_t>(Cycles) * BytesPerLogLine + 16 * 1024);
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
