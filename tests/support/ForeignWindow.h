#pragma once
// A visible top-level window owned by another thread: the stand-in for
// another application taking the foreground and the focus.

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

namespace test {

class ForeignWindow {
public:
    ForeignWindow();
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    // Makes the foreign window the foreground window with the focus, and
    // waits until the calling thread has lost its focus; a fatal failure if
    // it has not (call it in ASSERT_NO_FATAL_FAILURE).
    void TakeFocus();
    HWND Handle() const { return window_; }

private:
    void Run();

    HANDLE ready_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    std::thread thread_;
};

}  // namespace test
