#pragma once
// The system DPI that programs started from now on get: Wine reads the
// LogPixels value of the user's desktop settings when a process starts. The
// process that sets it keeps the DPI it started with.

#include <gtest/gtest.h>

#include <windows.h>

namespace e2e {

class SystemDpiSetting {
public:
    // Throws std::runtime_error if the setting cannot be written.
    explicit SystemDpiSetting(DWORD dpi);
    // Back to 96, not to whatever was there, as each Wine session starts
    // with it (scripts/wine-session), so that a run killed halfway through
    // does not leave the next runs at another DPI. A failure of the current
    // test if it cannot: every program started later would be off.
    ~SystemDpiSetting();

    // Success if programs started now get 96 DPI, the stored sizes' (the
    // setting holds 96 or is not there); a failure naming the setting a
    // test has left behind, or why it cannot be read. Use it in ASSERT_TRUE.
    [[nodiscard]] static testing::AssertionResult AtSessionDpi();
    SystemDpiSetting(const SystemDpiSetting&) = delete;
    SystemDpiSetting& operator=(const SystemDpiSetting&) = delete;
};

}  // namespace e2e
