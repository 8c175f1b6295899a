#include "OtherApplication.h"

#include <string>
#include <vector>

#include "ThreadWindows.h"
#include "WaitUntil.h"

namespace e2e {

OtherApplication::OtherApplication()
    : program_(L"C:\\windows\\notepad.exe", std::vector<std::wstring>{}, ProgramUnderTest::Start::Running),
      window_(program_.WaitForMainWindow()) {
    program_.WaitUntilIdle();
}

// Asked again until it takes: under a window manager the request goes
// through the X server, and a loaded machine was seen to leave one
// unanswered (2 runs of 20), as a user's click can go unanswered.
testing::AssertionResult OtherApplication::BringToFront(HWND window) {
    return WaitUntil(
        [window] {
            if (GetForegroundWindow() == window) return true;
            SetForegroundWindow(window);
            return false;
        },
        "the window to come to the front");
}

testing::AssertionResult OtherApplication::ComeToTheFrontFrom(HWND left) const {
    if (auto front = BringToFront(window_); !front) return front;
    if (WaitUntil([left] { return ThreadOf(left).hwndFocus == nullptr; }, "the program to lose the focus"))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the program kept the focus on " << ThreadOf(left).hwndFocus;
}

}  // namespace e2e
