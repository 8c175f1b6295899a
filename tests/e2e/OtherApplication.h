#pragma once
// Another application brought to the front, as the user does with a click or
// the taskbar. Under a window manager the switch goes through the X server,
// so the other application is a program of its own with an X window.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "ProgramUnderTest.h"

namespace e2e {

class OtherApplication {
public:
    // Starts it, once the program under test has settled, so that it cannot
    // take the activation away from that program's start.
    OtherApplication();

    // Success once `window` is the foreground window; a failure naming it
    // if it does not come to the front. Use it in ASSERT_TRUE.
    [[nodiscard]] static testing::AssertionResult BringToFront(HWND window);

    // Brings this application to the front and waits until the thread of
    // `left` holds no focus any more.
    [[nodiscard]] testing::AssertionResult ComeToTheFrontFrom(HWND left) const;

    HWND Window() const { return window_; }

private:
    ProgramUnderTest program_;
    HWND window_ = nullptr;
};

}  // namespace e2e
