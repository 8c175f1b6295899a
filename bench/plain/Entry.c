/* The program's window in plain C on the API, with no run-time at all: its
 * own entry point, no static constructors, only system DLLs. The floor the
 * program's start-up is measured against. */

#include <windows.h>

#include <commctrl.h>

#include "MainWindow.h"
#include "PhaseProbe.h"

/* Tab and Shift+Tab move the focus among the window's controls. */
static BOOL MoveFocusOnTab(const MSG* message) {
    if (message->message != WM_KEYDOWN || message->wParam != VK_TAB) return FALSE;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    const HWND root = GetAncestor(message->hwnd, GA_ROOT);
    const HWND next = GetNextDlgTabItem(root, GetFocus(), GetKeyState(VK_SHIFT) < 0);
    if (next != NULL) SetFocus(next);
    return TRUE;
}

/* The process starts here (the linker's entry point); nothing runs before. */
void PlainEntry(void) {
    PHASE_MARK(PhaseMainEntered);
    const INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&controls);
    PHASE_MARK(PhaseInitialized);
    const HWND window = CreateMainWindow();
    PHASE_MARK(PhaseWindowsCreated);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        if (MoveFocusOnTab(&message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    PHASE_SAVE();
    ExitProcess(0);
}
