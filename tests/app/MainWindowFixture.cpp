#include "MainWindowFixture.h"

#include "ApplicationOnce.h"
#include "MessagePump.h"

namespace test {

void MainWindowFixture::SetUp() {
    ApplicationAtTestStart();
    ui::win::Application.MainFormOnTaskBar = true;
    ui::win::Application.ErrorReport = [this](const std::exception& error) { reportedErrors.push_back(error.what()); };
}

void MainWindowFixture::TearDown() {
    delete form;
    // The next test, of whichever fixture, finds the application as it was.
    ui::win::Application.MainFormOnTaskBar = false;
    ui::win::Application.ErrorReport = nullptr;
    // What the destruction queued is handled before the next test's windows come.
    ui::win::Application.ProcessMessages();
}

void MainWindowFixture::Start() {
    ui::win::Application.CreateForm(form);
    form->Show();
    ASSERT_TRUE(PumpUntil([this] { return Log().size() >= 3; }, "the three lines of the start"));
}

std::vector<std::string> MainWindowFixture::Log() const {
    std::vector<std::string> lines;
    ui::core::TStrings& items = form->ListBox1->Items();
    for (int i = 0; i < items.Count(); ++i) lines.push_back(items.Get(i));
    return lines;
}

}  // namespace test
