// An error box of the library ends a test program at once and says which
// error: the library reports an error raised in a handler (one that no
// test's ErrorReport takes) in a message box, which would wait for a user
// until ctest gives up on the program. Compiled into every test program
// that links this support library, so that the watch is on before the first
// test. It watches the thread that runs the tests, the library's thread.

#include <windows.h>

#include <string>

#include "TestProgramEnd.h"
#include "Utf16.h"

namespace test {
namespace {

constexpr int MessageTextId = 0xFFFF;  // the static control of a message box's text

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A message box has its text once its dialog has handled WM_INITDIALOG.
// Called by the system: noexcept, so that an error here ends the test
// program, naming it, rather than go back to the system.
LRESULT CALLBACK WatchForMessageBoxes(int code, WPARAM wParam, LPARAM lParam) noexcept {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        const HWND text = GetDlgItem(call->hwnd, MessageTextId);
        if (text != nullptr)
            EndTheTestProgram("the library reported an error in a message box titled \"" +
                              ui::win::Narrow(TextOf(call->hwnd)) + "\": " + ui::win::Narrow(TextOf(text)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const HHOOK watch = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchForMessageBoxes, nullptr, GetCurrentThreadId());

}  // namespace
}  // namespace test
