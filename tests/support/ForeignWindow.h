#pragma once
// A visible top-level window owned by another thread: the stand-in for
// another application taking the foreground and the focus.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <thread>

namespace test {

class ForeignWindow {
public:
    ForeignWindow();
    // Ends the thread; a failure of the current test if it cannot be told
    // to, or does not end in time (then it is left running).
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    // Waits for the foreign window to come up, makes it the foreground window
    // with the focus, and waits until the calling thread has lost its focus; a
    // fatal failure, saying which, if either does not happen in time (call it
    // in ASSERT_NO_FATAL_FAILURE).
    void TakeFocus();
    HWND Handle() const { return state_->window; }

private:
    // What the thread tells. Shared with it: a thread whose window never
    // comes up is left running when the test gives up on it, and must not
    // outlive what it writes to.
    struct State {
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        HANDLE focusTaken = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        HWND window = nullptr;
        DWORD creationError = 0;
        DWORD threadId = 0;
        ~State() {
            CloseHandle(ready);
            CloseHandle(focusTaken);
            CloseHandle(finished);
        }
    };

    static void Run(State& state);
    bool Ready() const;

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};

}  // namespace test
