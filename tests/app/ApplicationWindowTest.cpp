// The hidden application window under each main form in turn: whether it may
// activate follows the main form of the moment, not the first one.

#include <windows.h>

#include "MainWindowFixture.h"

namespace test {
namespace {

bool ApplicationWindowNeverActivates() {
    return (GetWindowLongW(ui::win::Application.Handle(), GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0;
}

TEST_F(MainWindowFixture, ActivatesAgainUnderAMainFormThatLeavesItTheTaskbarButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(ApplicationWindowNeverActivates()) << "the main form owns the taskbar button";
    delete form;
    form = nullptr;
    ui::win::Application.MainFormOnTaskBar = false;
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(ApplicationWindowNeverActivates()) << "the application window owns the taskbar button";
}

}  // namespace
}  // namespace test
