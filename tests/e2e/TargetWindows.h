#pragma once
// Every window of the program's thread, each named for what it is, and the
// thread itself: what the hostile-message test posts to and watches.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "RunningWine.h"

namespace e2e {

struct Target {
    HWND window;  // null: the thread, through PostThreadMessage
    std::wstring windowClass;
    std::string name;  // "the combo box's drop-down list (ComboLBox)"
};

// Waits until the thread has each window the test means to reach under this
// Wine (the application window comes once the program is idle, the IME's
// with the first activation), then lists them all, and the thread last; a
// failure naming each one missing, and each window that no entry explains.
testing::AssertionResult AllTargets(DWORD threadId, Wine wine, std::vector<Target>& targets);

// The target's name, or the window's class and handle for a window that is none.
std::string NameOf(HWND window, const std::vector<Target>& targets);

// ASCII as is, anything else as '?'.
std::string Narrow(const std::wstring& text);

}  // namespace e2e
