/*
 * Starts a program as a separate process, waits for its windows and its exit, and ends it if a
 * test leaves it running. The object owns the process and thread handles from the constructor to
 * the destructor. WaitForMainWindow must come before WaitUntilIdle and Close, which use the window
 * it stores and throw std::logic_error without it. Failed system calls throw std::runtime_error,
 * except in the destructor, which reports a test failure instead.
 */
#include "ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "TestTimeScale.h"
#include "Utf16.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

constexpr auto StartTimeout = std::chrono::seconds(10);
constexpr auto PollInterval = std::chrono::milliseconds(20);

// One argument quoted so that the program's command-line parser gives it
// back unchanged (backslashes double only before a quote).
std::wstring Quoted(const std::wstring& argument) {
    // An empty argument is quoted too, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows whether they need doubling. One
        // backslash before a quote becomes 1 * 2 + 1 = 3, the last of which escapes the quote; one
        // before a letter stays single.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

}  // namespace

std::wstring ProgramUnderTest::WindowsPath(std::string_view builtPath) {
    // Built on a Unix host, the path is a Unix one, which Wine maps under drive Z:.
    std::wstring path = ui::win::Widen(builtPath);
    // So /build/a.exe becomes Z:\build\a.exe, while a path that starts with a drive letter only
    // has its slashes turned.
    if (path.starts_with(L'/')) path.insert(0, L"Z:");
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::wstring ProgramUnderTest::Path() { return WindowsPath(COOLFOCUS_EXE); }

ProgramUnderTest::ProgramUnderTest(const std::vector<std::wstring>& arguments)
    : ProgramUnderTest(Path(), arguments, Start::Running) {}

ProgramUnderTest::ProgramUnderTest(const std::wstring& executable, const std::vector<std::wstring>& arguments,
                                   Start start) {
    // The executable goes first, because a program expects its own name as argument zero.
    std::wstring commandLine = Quoted(executable);
    for (const std::wstring& argument : arguments) commandLine += L' ' + Quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    const DWORD flags = start == Start::Suspended ? CREATE_SUSPENDED : 0;
    // CreateProcessW may write to the command line, so it gets the string's own mutable buffer.
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                        &startup, &process_))
        throw std::runtime_error("cannot start " + ui::win::Narrow(executable) + ": error " +
                                 std::to_string(GetLastError()));
}

ProgramUnderTest::~ProgramUnderTest() {
    // A wait of zero only asks whether the process has already ended. Problems below go to
    // ADD_FAILURE, since throwing from a destructor would end the test run.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        // Left running, it would disturb the tests that follow.
        const auto timeout = tools::Scaled(std::chrono::seconds(5));
        if (!TerminateProcess(process_.hProcess, 1))
            ADD_FAILURE() << "cannot end the program: error " << GetLastError();
        else if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
            ADD_FAILURE() << "the program still runs " << timeout.count() / 1000 << " s after being ended";
    }
    // Holding the handles until here keeps the exit code readable and the process id from being
    // reused.
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

void ProgramUnderTest::Resume() const {
    // ResumeThread returns the previous suspend count, so only -1 means failure.
    if (ResumeThread(process_.hThread) == static_cast<DWORD>(-1))
        throw std::runtime_error("cannot resume the program: error " + std::to_string(GetLastError()));
}

HWND ProgramUnderTest::WaitForVisibleWindow(std::wstring_view className) const {
    const std::string wanted = className.empty() ? "window" : "window of class " + ui::win::Narrow(className);
    const auto timeout = tools::Scaled(StartTimeout);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const HWND window : tools::TopLevelWindowsOf(ProcessId()))
            if (IsWindowVisible(window) && (className.empty() || tools::HasClass(window, className))) return window;
        // A program that has died will show no window, so its exit code is reported at once
        // instead of a timeout later.
        if (const auto exitCode = WaitForExit(std::chrono::milliseconds(0)))
            throw std::runtime_error("the program ended with code " + std::to_string(*exitCode) + " before showing a " +
                                     wanted);
        std::this_thread::sleep_for(PollInterval);
    }
    throw std::runtime_error("the program showed no " + wanted + " within " + std::to_string(timeout.count() / 1000) +
                             " s");
}

// With no class given, the first visible top-level window found counts as the main one.
HWND ProgramUnderTest::WaitForMainWindow() { return mainWindow_ = WaitForVisibleWindow(); }

void ProgramUnderTest::WaitUntilIdle() const {
    if (mainWindow_ == nullptr) throw std::logic_error("WaitUntilIdle before WaitForMainWindow");
    // The first idle moment may come before the window shows; a message
    // round trip waits for the thread to get back to its message loop.
    const auto timeout = tools::Scaled(StartTimeout);
    // Nonzero covers both a timeout and a failed wait.
    if (WaitForInputIdle(process_.hProcess, static_cast<DWORD>(timeout.count())) != 0)
        throw std::runtime_error("the program did not become idle within " + std::to_string(timeout.count() / 1000) +
                                 " s");
    tools::Query(mainWindow_, WM_NULL);
}

void ProgramUnderTest::Close() const {
    if (mainWindow_ == nullptr) throw std::logic_error("Close before WaitForMainWindow");
    // Posted, not sent, so this returns before the program has handled the request; WaitForExit
    // tells when it has ended.
    if (!PostMessageW(mainWindow_, WM_CLOSE, 0, 0))
        throw std::runtime_error("cannot post WM_CLOSE: error " + std::to_string(GetLastError()));
}

std::optional<DWORD> ProgramUnderTest::WaitForExit(std::chrono::milliseconds timeout) const {
    // The timeout is scaled here, so callers pass the unscaled time. No value means the process
    // was not seen to end, whether the time ran out or the wait failed.
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(tools::Scaled(timeout).count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process_.hProcess, &exitCode))
        throw std::runtime_error("cannot read the program's exit code: error " + std::to_string(GetLastError()));
    return exitCode;
}

}  // namespace e2e
