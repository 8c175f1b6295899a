#include "ApplicationOnce.h"

#include <windows.h>

#include "Application.h"

namespace test {

void InitializeApplicationOnce() {
    static const bool initialized = [] {
        ui::win::Application.Initialize();
        return true;
    }();
    (void)initialized;
}

void ApplicationAtTestStart() {
    InitializeApplicationOnce();
    // Made now, it is there for every test; a later main form sets its style itself.
    const HWND window = ui::win::Application.Handle();
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) & ~WS_EX_NOACTIVATE);
}

}  // namespace test
