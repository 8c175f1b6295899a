#pragma once
// Another process's thread, seen from outside: every window a message can
// be posted to, and which of them have the focus and the activation.

#include <windows.h>

#include <string_view>
#include <vector>

namespace e2e {

// The thread's top-level windows, shown or hidden, its message-only ones
// (which EnumWindows leaves out), and all their children, each parent
// before its children.
std::vector<HWND> WindowsOfThread(DWORD threadId);

// The first of those of the given class, or null.
HWND WindowOfThread(DWORD threadId, std::wstring_view className);

// The focus and the activation of the window's thread; a failure of the
// test if the system cannot say.
GUITHREADINFO ThreadOf(HWND window);

}  // namespace e2e
