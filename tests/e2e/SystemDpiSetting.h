#pragma once
// The system DPI that programs started from now on get: Wine reads the
// LogPixels value of the user's desktop settings when a process starts. The
// process that sets it keeps the DPI it started with.

#include <windows.h>

namespace e2e {

class SystemDpiSetting {
public:
    // Throws std::runtime_error if the setting cannot be written.
    explicit SystemDpiSetting(DWORD dpi);
    // Back to 96, not to whatever was there, as each Wine session starts
    // with it (scripts/wine-session), so that a run killed halfway through
    // does not leave the next runs at another DPI.
    ~SystemDpiSetting();
    SystemDpiSetting(const SystemDpiSetting&) = delete;
    SystemDpiSetting& operator=(const SystemDpiSetting&) = delete;
};

}  // namespace e2e
