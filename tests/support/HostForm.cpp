#include "HostForm.h"

#include <windows.h>

#include "ApplicationOnce.h"
#include "MessagePump.h"

namespace test {

void HostForm::SetUp() {
    InitializeApplicationOnce();
    form = new ui::win::TForm(&ui::win::Application);
    form->SetClientSize(300, 200);
}

void HostForm::TearDown() { delete form; }

void HostForm::Show() {
    form->CreateNew();
    form->Show();
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == form->Handle(); }, "the form to be active"));
}

}  // namespace test
