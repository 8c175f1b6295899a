#pragma once
// A fixture: the program started as a user starts it, done starting, and its
// main window's parts found as a tool outside the process finds them.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "MainWindowParts.h"
#include "ProgramUnderTest.h"

namespace e2e {

class StartedProgram : public testing::Test {
protected:
    // Starts the program; a fatal failure if a part of the main window is missing.
    // A test that must set something up before the start overrides it and calls it last.
    void SetUp() override;

    // The focus and the activation of the program's thread.
    GUITHREADINFO ProgramThread() const;

    std::optional<ProgramUnderTest> program;
    HWND form = nullptr;
    MainWindowParts parts;
};

}  // namespace e2e
