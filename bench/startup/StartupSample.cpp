#include "StartupSample.h"

#include <windows.h>

#include <psapi.h>

#include <stdexcept>

#include "Stopwatch.h"

namespace bench {
namespace {

constexpr double TimeoutSeconds = 10;
constexpr LRESULT LogLines = 3;  // OnCreate, OnShow, OnActivate
// The window paints and settles after its log is complete; memory is read after that.
constexpr DWORD SettleMilliseconds = 250;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The process's handles; a process still running when this goes is killed,
// so that a failed measurement never disturbs the next one.
class ChildProcess {
public:
    explicit ChildProcess(const std::wstring& program) {
        std::wstring commandLine = L"\"" + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_))
            throw std::runtime_error("cannot start " + Narrow(program) + ": error " + std::to_string(GetLastError()));
    }
    ~ChildProcess() {
        if (Running()) {
            TerminateProcess(info_.hProcess, 1);
            WaitForSingleObject(info_.hProcess, 5000);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    HANDLE Handle() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

private:
    PROCESS_INFORMATION info_{};
};

HWND FormOf(DWORD processId) {
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, L"Form1"); window != nullptr;
         window = FindWindowExW(nullptr, window, nullptr, L"Form1")) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId) return window;
    }
    return nullptr;
}

LRESULT LineCount(HWND listBox) {
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(listBox, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 1000, &count)) return 0;
    return static_cast<LRESULT>(count);
}

// Polls at the finest interval the system sleeps for; returns the form.
HWND WaitForLog(const ChildProcess& process, const Stopwatch& sinceStart) {
    HWND form = nullptr;
    HWND log = nullptr;
    while (sinceStart.Seconds() < TimeoutSeconds) {
        if (form == nullptr) form = FormOf(process.Id());
        if (form != nullptr && log == nullptr) log = FindWindowExW(form, nullptr, L"ListBox", nullptr);
        if (log != nullptr && LineCount(log) >= LogLines) return form;
        if (!process.Running()) throw std::runtime_error("the program ended before its log was complete");
        Sleep(1);
    }
    throw std::runtime_error("no complete log within ten seconds");
}

}  // namespace

StartupSample MeasureStartup(const std::wstring& program) {
    const Stopwatch sinceStart;
    ChildProcess process(program);
    const HWND form = WaitForLog(process, sinceStart);
    StartupSample sample{};
    sample.secondsToLog = sinceStart.Seconds();

    Sleep(SettleMilliseconds);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    if (!GetProcessMemoryInfo(process.Handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory)))
        throw std::runtime_error("GetProcessMemoryInfo: error " + std::to_string(GetLastError()));
    // The system documents both as the process's committed private memory;
    // Wine fills only PagefileUsage for another process.
    sample.privateBytes = static_cast<double>(memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage);
    sample.workingSet = static_cast<double>(memory.WorkingSetSize);

    PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.Handle(), static_cast<DWORD>(TimeoutSeconds * 1000)) != WAIT_OBJECT_0)
        throw std::runtime_error("the program did not end within ten seconds of WM_CLOSE");
    return sample;
}

}  // namespace bench
