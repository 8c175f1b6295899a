#pragma once
// A fixture: the program started as a user starts it, done starting, and its
// main window's parts found as a tool outside the process finds them.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "MainWindowParts.h"
#include "ProgramUnderTest.h"

namespace e2e {

// Success once the program has done starting as its user sees it: the log
// shows the three lines of the start and the form is its thread's active
// window; a failure naming what did not come. An idle program may not be
// there yet: under a window manager the activation takes a trip through the
// X server. Use it in ASSERT_TRUE.
[[nodiscard]] testing::AssertionResult WaitForTheStart(HWND form);

class StartedProgram : public testing::Test {
protected:
    // Starts the program and waits for the start to be done; a fatal failure
    // if it is not, or if a part of the main window is missing.
    // A test that must set something up before the start overrides it and calls it last.
    void SetUp() override;
    // The same with another build of the program (tests/e2e/CMakeLists.txt).
    void Start(const std::wstring& executable);

    // The focus and the activation of the program's thread.
    GUITHREADINFO ProgramThread() const;

    std::optional<ProgramUnderTest> program;
    HWND form = nullptr;
    MainWindowParts parts;
};

}  // namespace e2e
