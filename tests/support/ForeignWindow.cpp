#include "ForeignWindow.h"

#include "MessagePump.h"

namespace test {
namespace {

constexpr UINT TakeFocusMessage = WM_APP + 1;

LRESULT CALLBACK ForeignProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == TakeFocusMessage) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        SetFocus(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

ForeignWindow::ForeignWindow() : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this] { Run(); });
    WaitForSingleObject(ready_, INFINITE);
}

ForeignWindow::~ForeignWindow() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    CloseHandle(ready_);
}

void ForeignWindow::Run() {
    threadId_ = GetCurrentThreadId();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ForeignProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ForeignWindow";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, L"ForeignWindow", L"Another application", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300,
                              200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread has a queue before the test posts to it
    SetEvent(ready_);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window_);
}

void ForeignWindow::TakeFocus() {
    PostMessageW(window_, TakeFocusMessage, 0, 0);
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == window_ && GetFocus() == nullptr; },
                          "the other thread's window to take the foreground, and this thread to lose its focus"));
}

}  // namespace test
