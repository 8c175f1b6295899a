#include "ProgramUnderTest.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "WindowQueries.h"

namespace e2e {
namespace {

constexpr auto StartTimeout = std::chrono::seconds(10);
constexpr auto PollInterval = std::chrono::milliseconds(20);

// One argument quoted so that the program's command-line parser gives it
// back unchanged (backslashes double only before a quote).
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

std::wstring ProgramUnderTest::Path() {
    // The build hands over the path on the build host. Built on a Unix host,
    // that is a Unix path, which Wine maps under drive Z:.
    const std::string built = COOLFOCUS_EXE;
    std::wstring path(built.begin(), built.end());
    if (path.starts_with(L'/')) path.insert(0, L"Z:");
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

ProgramUnderTest::ProgramUnderTest(const std::vector<std::wstring>& arguments) {
    const std::wstring path = Path();
    std::wstring commandLine = Quoted(path);
    for (const std::wstring& argument : arguments) commandLine += L' ' + Quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        throw std::runtime_error("cannot start " + Narrow(path) + ": error " + std::to_string(GetLastError()));
}

ProgramUnderTest::~ProgramUnderTest() {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ProgramUnderTest::WaitForMainWindow() {
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const HWND window : TopLevelWindowsOf(ProcessId()))
            if (IsWindowVisible(window)) return mainWindow_ = window;
        if (const auto exitCode = WaitForExit(std::chrono::milliseconds(0)))
            throw std::runtime_error("the program ended with code " + std::to_string(*exitCode) +
                                     " before showing a window");
        std::this_thread::sleep_for(PollInterval);
    }
    throw std::runtime_error("the program showed no window within 10 s");
}

void ProgramUnderTest::WaitUntilIdle() const {
    if (mainWindow_ == nullptr) throw std::logic_error("WaitUntilIdle before WaitForMainWindow");
    // The first idle moment may come before the window shows; a message
    // round trip waits for the thread to get back to its message loop.
    if (WaitForInputIdle(process_.hProcess, 10000) != 0)
        throw std::runtime_error("the program did not become idle within 10 s");
    Query(mainWindow_, WM_NULL);
}

void ProgramUnderTest::Close() const {
    if (mainWindow_ == nullptr) throw std::logic_error("Close before WaitForMainWindow");
    if (!PostMessageW(mainWindow_, WM_CLOSE, 0, 0))
        throw std::runtime_error("cannot post WM_CLOSE: error " + std::to_string(GetLastError()));
}

std::optional<DWORD> ProgramUnderTest::WaitForExit(std::chrono::milliseconds timeout) const {
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD exitCode = 0;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    return exitCode;
}

}  // namespace e2e
