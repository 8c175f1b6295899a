#include "ForeignWindow.h"

#include <chrono>

#include "MessagePump.h"
#include "TestTimeScale.h"

namespace test {
namespace {

// lParam: an event to set once the window has the focus.
constexpr UINT TakeFocusMessage = WM_APP + 1;

LRESULT CALLBACK ForeignProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == TakeFocusMessage) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        SetFocus(window);
        SetEvent(reinterpret_cast<HANDLE>(lParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

ForeignWindow::ForeignWindow() : thread_([state = state_] { Run(*state); }) {}

ForeignWindow::~ForeignWindow() {
    if (!Ready()) {
        // It may be stuck for good: the test that waited for it has failed.
        thread_.detach();
        return;
    }
    if (!PostThreadMessageW(state_->threadId, WM_QUIT, 0, 0)) {
        ADD_FAILURE() << "cannot tell the other thread to end: error " << GetLastError();
        thread_.detach();
        return;
    }
    const auto timeout = tools::Scaled(std::chrono::seconds(5));
    if (WaitForSingleObject(state_->finished, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the other thread did not end within " << timeout.count() / 1000 << " s";
        thread_.detach();
        return;
    }
    thread_.join();
}

bool ForeignWindow::Ready() const { return WaitForSingleObject(state_->ready, 0) == WAIT_OBJECT_0; }

void ForeignWindow::Run(State& state) {
    state.threadId = GetCurrentThreadId();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ForeignProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ForeignWindow";
    RegisterClassW(&windowClass);
    state.window = CreateWindowExW(0, L"ForeignWindow", L"Another application", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400,
                                   300, 200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (state.window == nullptr) state.creationError = GetLastError();
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread has a queue before the test posts to it
    SetEvent(state.ready);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(state.window);
    SetEvent(state.finished);
}

void ForeignWindow::TakeFocus() {
    // Handling messages while it waits: bringing up a window of another
    // thread may send to this one.
    ASSERT_TRUE(PumpUntil([this] { return Ready(); }, "the other thread's window to come up"));
    ASSERT_NE(state_->window, nullptr) << "the other thread could not create its window: error "
                                       << state_->creationError;
    // Done only once the other thread has made all three calls: the foreground
    // comes with the first, and a later one would take it back from a test
    // that has moved on.
    ResetEvent(state_->focusTaken);
    PostMessageW(state_->window, TakeFocusMessage, 0, reinterpret_cast<LPARAM>(state_->focusTaken));
    ASSERT_TRUE(PumpUntil(
        [this] {
            return WaitForSingleObject(state_->focusTaken, 0) == WAIT_OBJECT_0 &&
                   GetForegroundWindow() == state_->window && GetFocus() == nullptr;
        },
        "the other thread's window to take the foreground and the focus, and this thread to lose its focus"));
}

}  // namespace test
