#pragma once
// Reading another process's windows, for the end-to-end tests and read_log:
// every query that sends a message gives up after a few seconds, so that a
// hung program fails a test instead of hanging it.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace tools {

std::wstring ClassNameOf(HWND window);

// Window class names compare without regard to case, as the system does.
bool HasClass(HWND window, std::wstring_view className);

// The first direct child of the given class, or null.
HWND ChildOfClass(HWND parent, std::wstring_view className);

std::vector<HWND> TopLevelWindowsOf(DWORD processId);

// The window's text as the window itself reports it (WM_GETTEXT), which for
// a combo box is the text of its edit part.
std::wstring TextOf(HWND window);

std::vector<std::wstring> ListBoxLines(HWND listBox);

// Sends a message whose parameters need no marshalling and returns its
// result; throws std::runtime_error if the window does not answer.
LRESULT Query(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The window's outer rectangle in the client coordinates of `parent`.
RECT RectInClientOf(HWND window, HWND parent);

// Pixels per inch of the screen; designed sizes are those of 96.
int ScreenDpi();

// The DPI the system gives the window, which may be another process's; 0
// where the system has no per-window DPI (before Windows 10 1607).
UINT DpiOfWindow(HWND window);

}  // namespace tools
