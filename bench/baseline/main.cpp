// The program's window written directly on the API, with no class library:
// the yardstick the benchmarks measure the program against.

#include <windows.h>

#include <commctrl.h>

#include "MainWindow.h"

namespace {

// Tab and Shift+Tab move the focus among the window's controls.
bool MoveFocusOnTab(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (const HWND next = GetNextDlgTabItem(root, GetFocus(), GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
    return true;
}

}  // namespace

int main() {
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&controls);
    const HWND window = baseline::CreateMainWindow();
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (MoveFocusOnTab(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
