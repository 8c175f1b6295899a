/*
 * Lists the windows of a thread and reads its focus and activation state. WindowsOfThread gathers
 * the top-level and message-only windows first and then expands each into itself and its
 * descendants; WindowOfThread searches that list in order.
 */
#include "ThreadWindows.h"

#include <gtest/gtest.h>

#include "WindowQueries.h"

namespace e2e {
namespace {

BOOL CALLBACK AddWindow(HWND window, LPARAM windows) noexcept {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> WindowsOfThread(DWORD threadId) {
    std::vector<HWND> topLevel;
    EnumThreadWindows(threadId, AddWindow, reinterpret_cast<LPARAM>(&topLevel));
    // This walk meets the message-only windows of other threads too, hence the check of the owner.
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        if (GetWindowThreadProcessId(window, nullptr) == threadId) topLevel.push_back(window);
    std::vector<HWND> windows;
    for (const HWND window : topLevel) {
        windows.push_back(window);
        // EnumChildWindows also reaches the children of children, so no recursion is needed.
        EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&windows));
    }
    return windows;
}

HWND WindowOfThread(DWORD threadId, std::wstring_view className) {
    for (const HWND window : WindowsOfThread(threadId))
        if (tools::HasClass(window, className)) return window;
    return nullptr;
}

GUITHREADINFO ThreadOf(HWND window) {
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless the size is set beforehand.
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread))
        ADD_FAILURE() << "GetGUIThreadInfo failed: error " << GetLastError();
    return thread;
}

}  // namespace e2e
