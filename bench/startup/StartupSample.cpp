/*
 * Starts a program as a child process, watches its window from outside and ends it with WM_CLOSE.
 * MeasureStartup and MeasurePhases follow the same path: a stopwatch started before the process,
 * WaitForLog polling the form's list box, a pause to settle, then Close. The first reads time and
 * memory while the program still runs. The second names a file for the marks in an environment
 * variable and reads it after the program has ended. Failed steps throw, and ChildProcess then
 * kills a program left running.
 */
#include "StartupSample.h"

#include <windows.h>

#include <psapi.h>

#include <stdexcept>

#include "Stopwatch.h"
#include "Utf16.h"

namespace bench {
namespace {

constexpr double TimeoutSeconds = 10;
constexpr LRESULT LogLines = 3;  // OnCreate, OnShow, OnActivate
// The window paints and settles after its log is complete; memory is read after that.
constexpr DWORD SettleMilliseconds = 250;

// The process's handles; a process still running when this goes is killed,
// so that a failed measurement never disturbs the next one.
class ChildProcess {
public:
    explicit ChildProcess(const std::wstring& program) {
        // The quotes keep a path with spaces together as one argument. CreateProcessW may write
        // into the command line, so it gets a writable local string.
        std::wstring commandLine = L"\"" + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &info_))
            throw std::runtime_error("cannot start " + ui::win::Narrow(program) + ": error " +
                                     std::to_string(GetLastError()));
    }
    ~ChildProcess() {
        if (Running()) {
            TerminateProcess(info_.hProcess, 1);
            // TerminateProcess returns before the process is gone; the wait gives it up to five
            // seconds to finish.
            WaitForSingleObject(info_.hProcess, 5000);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    HANDLE Handle() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }
    // A process handle becomes signalled when the process ends, so a zero-length wait that times
    // out means it is still running.
    bool Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

private:
    PROCESS_INFORMATION info_{};
};

// Other processes may own top-level windows of class Form1 too, so each one found is checked for
// its process, and the search goes on after it. Returns null as long as the program has no such
// window.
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
    // A program that is hung or slow to answer must not block the poll: the count then reads as 0,
    // and WaitForLog asks again until its own time runs out.
    if (!SendMessageTimeoutW(listBox, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 1000, &count)) return 0;
    return static_cast<LRESULT>(count);
}

// Polls at the finest interval the system sleeps for; returns the form.
HWND WaitForLog(const ChildProcess& process, const Stopwatch& sinceStart) {
    HWND form = nullptr;
    HWND log = nullptr;
    while (sinceStart.Seconds() < TimeoutSeconds) {
        // Each handle is looked up until found and then kept, so later rounds only ask for the
        // line count.
        if (form == nullptr) form = FormOf(process.Id());
        if (form != nullptr && log == nullptr) log = FindWindowExW(form, nullptr, L"ListBox", nullptr);
        if (log != nullptr && LineCount(log) >= LogLines) return form;
        // Checked after the count, so a program that ends early is reported at once instead of
        // after the full timeout.
        if (!process.Running()) throw std::runtime_error("the program ended before its log was complete");
        Sleep(1);
    }
    throw std::runtime_error("no complete log within ten seconds");
}

void Close(const ChildProcess& process, HWND form) {
    // Posted rather than sent, so the call returns without waiting for the window to handle it;
    // the wait below is for the end of the whole process.
    PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.Handle(), static_cast<DWORD>(TimeoutSeconds * 1000)) != WAIT_OBJECT_0)
        throw std::runtime_error("the program did not end within ten seconds of WM_CLOSE");
}

std::wstring TemporaryFile() {
    wchar_t folder[MAX_PATH];
    wchar_t file[MAX_PATH];
    // With 0 as its number, GetTempFileNameW picks a unique name and also creates the file, empty.
    // If the program writes nothing into it, TakeMarks reads 0 bytes and reports incomplete marks.
    if (GetTempPathW(MAX_PATH, folder) == 0 || GetTempFileNameW(folder, L"phs", 0, file) == 0)
        throw std::runtime_error("no temporary file for the phase marks: error " + std::to_string(GetLastError()));
    return file;
}

// The marks a program wrote, as the counter's values; the file goes.
std::array<LARGE_INTEGER, PhaseMarkCount> TakeMarks(const std::wstring& path) {
    std::array<LARGE_INTEGER, PhaseMarkCount> marks{};
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("the program wrote no phase marks");
    DWORD read = 0;
    // Only a read of the full array counts. The result is kept until the file is closed and
    // deleted, so that the file goes even when the marks are incomplete.
    const BOOL complete = ReadFile(file, marks.data(), sizeof(marks), &read, nullptr) && read == sizeof(marks);
    CloseHandle(file);
    DeleteFileW(path.c_str());
    if (!complete) throw std::runtime_error("the program's phase marks are incomplete");
    return marks;
}

}  // namespace

StartupSample MeasureStartup(const std::wstring& program) {
    const Stopwatch sinceStart;
    ChildProcess process(program);
    const HWND form = WaitForLog(process, sinceStart);
    StartupSample sample{};
    // Taken before the pause below, which would otherwise add its 250 ms to the figure.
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

    // Memory has to be read before this, while the process still has its windows and data.
    Close(process, form);
    return sample;
}

PhaseSample MeasurePhases(const std::wstring& program) {
    const std::wstring path = TemporaryFile();
    // Must be set before the process is created, since a child gets a copy of the environment at
    // that moment.
    SetEnvironmentVariableW(PHASE_MARKS_VARIABLE, path.c_str());  // inherited by the program
    const Stopwatch sinceStart;
    {
        ChildProcess process(program);
        const HWND form = WaitForLog(process, sinceStart);
        Sleep(SettleMilliseconds);
        Close(process, form);
    }
    // Cleared so that programs started later do not inherit the path.
    SetEnvironmentVariableW(PHASE_MARKS_VARIABLE, nullptr);
    // Close has waited for the process to end, so nothing more can be written to the file by the
    // time it is read.
    const auto marks = TakeMarks(path);
    PhaseSample sample{};
    // A counter value of 0 means the mark was not recorded and becomes -1, which PhaseBreakdown
    // tests for; the others become seconds since sinceStart.
    for (std::size_t i = 0; i < marks.size(); ++i)
        sample[i] = marks[i].QuadPart == 0 ? -1 : sinceStart.SecondsAt(marks[i]);
    return sample;
}

}  // namespace bench
