/*
 * Records the class and caption of each visible top-level window that a background thread finds in
 * a process. The constructor starts the thread, Watch polls and adds to the set, and Seen returns
 * a copy; the mutex guards the set between the two.
 */
#include "VisibleWindowLog.h"

#include <gtest/gtest.h>

#include <chrono>

#include "WindowQueries.h"

namespace e2e {
namespace {

// GetWindowText, unlike WM_GETTEXT, never waits for the window's thread: a
// hung program cannot stall the watcher.
std::wstring CaptionOf(HWND window) {
    // Captions are cut to 255 characters, and the zeroed array reads as an empty caption if none
    // can be had.
    wchar_t caption[256]{};
    GetWindowTextW(window, caption, static_cast<int>(std::size(caption)));
    return caption;
}

}  // namespace

void PrintTo(const SeenWindow& window, std::ostream* out) {
    *out << "class " << testing::PrintToString(window.className) << " caption "
         << testing::PrintToString(window.caption);
}

VisibleWindowLog::VisibleWindowLog(DWORD processId)
    : processId_(processId), watcher_([this](const std::stop_token& stop) { Watch(stop); }) {}

std::set<SeenWindow> VisibleWindowLog::Seen() const {
    const std::lock_guard lock(mutex_);
    return seen_;
}

void VisibleWindowLog::Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        for (const HWND window : tools::TopLevelWindowsOf(processId_)) {
            if (!IsWindowVisible(window)) continue;
            SeenWindow seen{tools::ClassNameOf(window), CaptionOf(window)};
            const std::lock_guard lock(mutex_);
            // The set drops repeats, while a window whose caption changes is entered once for each
            // caption seen.
            seen_.insert(std::move(seen));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace e2e
