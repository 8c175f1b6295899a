#pragma once
// Every top-level window of a process that was ever seen visible, from the
// moment the log starts until it is destroyed. Wine sends no
// EVENT_OBJECT_SHOW, so a thread of its own looks every millisecond: a
// window shown for less than that can slip through.

#include <windows.h>

#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>

namespace e2e {

struct SeenWindow {
    std::wstring className;
    std::wstring caption;

    auto operator<=>(const SeenWindow&) const = default;
};

void PrintTo(const SeenWindow& window, std::ostream* out);

class VisibleWindowLog {
public:
    explicit VisibleWindowLog(DWORD processId);

    std::set<SeenWindow> Seen() const;

private:
    void Watch(const std::stop_token& stop);

    DWORD processId_;
    mutable std::mutex mutex_;
    std::set<SeenWindow> seen_;
    std::jthread watcher_;  // last: it stops and joins before the members it uses go
};

}  // namespace e2e
