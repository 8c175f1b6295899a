#pragma once
// The built program, started in its own process and driven from outside.
// The destructor kills the process if it still runs, so that a failed test
// never leaves it behind to disturb the next one.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

class ProgramUnderTest {
public:
    // A suspended process runs only after Resume(), so that a watcher can
    // be in place before its first window.
    enum class Start { Running, Suspended };

    // A path the build handed over (a path on the build host), as a Windows path.
    static std::wstring WindowsPath(std::string_view builtPath);

    // Where the build put the program, as a Windows path.
    static std::wstring Path();

    // Starts the program; throws std::runtime_error if it cannot.
    explicit ProgramUnderTest(const std::vector<std::wstring>& arguments = {});
    // Starts another build of it, such as one with broken resources.
    ProgramUnderTest(const std::wstring& executable, const std::vector<std::wstring>& arguments, Start start);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    DWORD ProcessId() const { return process_.dwProcessId; }

    void Resume() const;

    // The first visible top-level window of the process, of the given class
    // if one is given; throws if none appears within ten seconds or the
    // process ends first.
    HWND WaitForVisibleWindow(std::wstring_view className = {}) const;

    // The first visible top-level window; the one the methods below address.
    HWND WaitForMainWindow();

    // Returns once the program has finished starting: it waits for input and
    // its main window answers, so no step of showing the window is pending.
    void WaitUntilIdle() const;

    // Asks the main window to close, as the system does for a close request.
    void Close() const;

    // The exit code, or nothing if the process still runs after `timeout`
    // (scaled to this machine: TestTimeScale.h).
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    PROCESS_INFORMATION process_{};
    HWND mainWindow_ = nullptr;
};

}  // namespace e2e
