#pragma once
// Every window of another process that is given the keyboard focus, as an
// accessibility tool sees it: the system's focus events, from outside the
// process. A focus handed again to the window that holds it shows here, not
// in the thread's focus.

#include <windows.h>

#include <vector>

namespace e2e {

class FocusEvents {
public:
    // Watches the process from now on; throws std::runtime_error if the
    // system refuses. One watcher at a time.
    explicit FocusEvents(DWORD processId);
    ~FocusEvents();
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    // The windows given the focus since the last call (or the start), in
    // order. The system queues the events to this thread, so a request the
    // program has answered has had its events queued before the answer.
    std::vector<HWND> Take();

private:
    // Called by the system, which swallows an error thrown back to it: the
    // tests then failed for a focus not handed back, or passed. noexcept
    // ends the test program instead, naming the test and the error.
    static void CALLBACK Record(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                                DWORD time) noexcept;

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<HWND> focused_;
    static inline FocusEvents* watching_ = nullptr;
};

}  // namespace e2e
