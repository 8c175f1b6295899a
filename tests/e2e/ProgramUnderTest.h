#pragma once
// The built program, started in its own process and driven from outside.
// The destructor kills the process if it still runs, so that a failed test
// never leaves it behind to disturb the next one.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ProgramUnderTest {
public:
    // Where the build put the program, as a Windows path.
    static std::wstring Path();

    // Starts the program; throws std::runtime_error if it cannot.
    explicit ProgramUnderTest(const std::vector<std::wstring>& arguments = {});
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    DWORD ProcessId() const { return process_.dwProcessId; }

    // The first visible top-level window of the process; throws if none
    // appears within ten seconds or the process ends first.
    HWND WaitForMainWindow();

    // Returns once the program has finished starting: it waits for input and
    // its main window answers, so no step of showing the window is pending.
    void WaitUntilIdle() const;

    // Asks the main window to close, as the system does for a close request.
    void Close() const;

    // The exit code, or nothing if the process still runs after `timeout`.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    PROCESS_INFORMATION process_{};
    HWND mainWindow_ = nullptr;
};

}  // namespace e2e
