#pragma once
// Every window a message can be posted to in another process's thread.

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

}  // namespace e2e
