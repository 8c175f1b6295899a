#include "HostForm.h"

#include <windows.h>

#include "ApplicationOnce.h"
#include "MessagePump.h"

namespace test {

void HostForm::SetUp() {
    ApplicationAtTestStart();
    form = new ui::win::TForm(&ui::win::Application);
    form->SetClientSize(300, 200);
}

void HostForm::TearDown() {
    delete form;
    // What the destruction queued is handled before the next test's windows come.
    ui::win::Application.ProcessMessages();
}

void HostForm::Show() {
    form->CreateNew();
    form->Show();
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == form->Handle(); }, "the form to be active"));
}

}  // namespace test
