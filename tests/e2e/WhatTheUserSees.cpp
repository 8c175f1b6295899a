/*
 * Reads the state of a program's windows through their handles into a map from description to
 * text, so that two moments can be compared entry by entry. WhatTheUserSees fills the map from the
 * target windows, the combo box and the log list; Differences then reports the entries whose text
 * changed. Take both snapshots with the same targets, because the keys are built from their names.
 */
#include "WhatTheUserSees.h"

#include <commctrl.h>

#include <algorithm>
#include <set>

#include "ThreadWindows.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

std::string RectText(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top);
}

// Shown windows of the process that are not targets: a second window on the
// screen or the taskbar, an error box.
std::string OtherWindowsShown(const std::vector<Target>& targets, DWORD processId) {
    // A set, so that a thread owning several top-level windows has its windows gathered once.
    std::set<DWORD> threads;
    for (const HWND topLevel : tools::TopLevelWindowsOf(processId))
        threads.insert(GetWindowThreadProcessId(topLevel, nullptr));
    std::vector<HWND> windows;
    for (const DWORD thread : threads) {
        const std::vector<HWND> ofThread = WindowsOfThread(thread);
        windows.insert(windows.end(), ofThread.begin(), ofThread.end());
    }
    std::string shown;
    for (const HWND window : windows) {
        const bool target =
            std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.window == window; });
        if (!target && IsWindowVisible(window))
            shown += Narrow(tools::ClassNameOf(window)) + " " + RectText(window) + ";";
    }
    return shown;
}

}  // namespace

Sight WhatTheUserSees(const std::vector<Target>& targets, const MainWindowParts& parts, DWORD processId) {
    Sight sight;
    for (const Target& target : targets) {
        if (target.window == nullptr) continue;
        sight[target.name + ": visible"] = IsWindowVisible(target.window) ? "yes" : "no";
        sight[target.name + ": enabled"] = IsWindowEnabled(target.window) ? "yes" : "no";
        // Where a hidden window is, nobody sees; the drop-down list is placed anew each time it drops.
        sight[target.name + ": place"] = IsWindowVisible(target.window) ? RectText(target.window) : "hidden";
    }
    sight["other windows shown"] = OtherWindowsShown(targets, processId);
    sight["edit part read-only"] = (GetWindowLongPtrW(parts.edit, GWL_STYLE) & ES_READONLY) != 0 ? "yes" : "no";
    sight["text"] = Narrow(tools::TextOf(parts.combo));
    // The message packs the start into the low word and the end into the high one: 0x00050002
    // gives "2-5".
    const auto selection = static_cast<DWORD>(tools::Query(parts.combo, CB_GETEDITSEL));
    sight["text selection"] = std::to_string(LOWORD(selection)) + "-" + std::to_string(HIWORD(selection));
    sight["drop-down list shown"] = tools::Query(parts.combo, CB_GETDROPPEDSTATE) != 0 ? "yes" : "no";
    std::string lines;
    for (const std::wstring& line : tools::ListBoxLines(parts.list)) lines += Narrow(line) + ";";
    sight["log lines"] = lines;
    sight["log selection"] = std::to_string(tools::Query(parts.list, LB_GETCURSEL));
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless cbSize is set; the zeroed struct would then read as "none" for
    // both focus and active window.
    thread.cbSize = sizeof(thread);
    // GetFocus and GetActiveWindow answer only for the caller's own message queue, hence the
    // question by thread id.
    GetGUIThreadInfo(GetWindowThreadProcessId(parts.list, nullptr), &thread);
    sight["focus"] = thread.hwndFocus != nullptr ? NameOf(thread.hwndFocus, targets) : "none";
    sight["active window"] = thread.hwndActive != nullptr ? NameOf(thread.hwndActive, targets) : "none";
    return sight;
}

std::string Differences(const Sight& before, const Sight& after) {
    std::string differences;
    // `at` throws std::out_of_range for a key that `before` lacks, and a key found only in
    // `before` is not reported.
    for (const auto& [what, value] : after)
        if (before.at(what) != value) differences += "\n  " + what + ": " + before.at(what) + " -> " + value;
    return differences;
}

}  // namespace e2e
