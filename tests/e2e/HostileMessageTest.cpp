// Any process on the desktop can post any message, with any parameters, to
// any window of the program's thread, and to the thread itself. Whatever it
// posts must neither end the program nor change what it shows. The test
// knows no list of dangerous messages: it posts every number.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// A function that every process has at the same address, whose call shows:
// a parameter that the program calls as code ends it with an odd exit code.
LPARAM AddressOfExitProcess() {
    return reinterpret_cast<LPARAM>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "ExitProcess"));
}

// Null; 6 in both, a request code deep enough to reach WM_IME_REQUEST's
// IMR_QUERYCHARPOSITION and as a pointer an unreadable address; and code to
// call.
const std::pair<WPARAM, LPARAM> Parameters[] = {{0, 0}, {6, 6}, {1, AddressOfExitProcess()}};

// Left out, each for a reason of its own: it legitimately ends the program,
// or erases the log, as it would in any program.
struct LeftOut {
    UINT message;
    std::optional<WPARAM> wParam;  // nothing: with any parameters
    const wchar_t* windowClass;    // null: to any window
};
constexpr LeftOut LeftOutMessages[] = {
    {WM_CLOSE, {}, nullptr},                   // the close request itself
    {WM_QUIT, {}, nullptr},                    // ends the message loop it reaches
    {WM_ENDSESSION, {}, nullptr},              // the session ends: the program is to end now
    {WM_NCLBUTTONDBLCLK, HTSYSMENU, nullptr},  // a double click on the window menu's icon closes the window
    {LB_RESETCONTENT, {}, L"ListBox"},         // empties the list box
    {LB_DELETESTRING, {}, L"ListBox"},         // removes a line
};

bool IsLeftOut(UINT message, WPARAM wParam, HWND window) {
    for (const LeftOut& leftOut : LeftOutMessages)
        if (leftOut.message == message && (!leftOut.wParam || *leftOut.wParam == wParam) &&
            (leftOut.windowClass == nullptr || (window != nullptr && tools::HasClass(window, leftOut.windowClass))))
            return true;
    return false;
}

// A number from 0xC000 up means something to a window only once some
// program has registered it (RegisterWindowMessage); window messages and
// clipboard formats share those names.
bool MeansSomething(UINT message) {
    wchar_t name[2];
    return message < 0xC000 || GetClipboardFormatNameW(message, name, static_cast<int>(std::size(name))) > 0;
}

// Messages posted between two checks that the program has handled them all.
// Wine's queue is bounded.
constexpr UINT MessagesPerBatch = 16;

struct Target {
    HWND window;  // null: the thread, through PostThreadMessage
    std::string name;
};

long long SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
}

std::string Hex(UINT number) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%04X", number);
    return text;
}

std::string Describe(HWND window) {
    char handle[32];
    std::snprintf(handle, sizeof(handle), "%p ", static_cast<void*>(window));
    std::string className;
    for (const wchar_t c : tools::ClassNameOf(window)) className += c < 0x80 ? static_cast<char>(c) : '?';
    return handle + className;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM targets) noexcept {
    reinterpret_cast<std::vector<Target>*>(targets)->push_back({window, Describe(window)});
    return TRUE;
}

// Every window of the thread: the top-level ones, shown or hidden, the
// message-only ones (which EnumWindows leaves out), and all their children.
std::vector<Target> TargetsOfThread(DWORD threadId) {
    std::vector<Target> topLevel;
    EnumThreadWindows(threadId, AddWindow, reinterpret_cast<LPARAM>(&topLevel));
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        if (GetWindowThreadProcessId(window, nullptr) == threadId)
            AddWindow(window, reinterpret_cast<LPARAM>(&topLevel));
    std::vector<Target> targets;
    for (const Target& target : topLevel) {
        targets.push_back(target);
        EnumChildWindows(target.window, AddWindow, reinterpret_cast<LPARAM>(&targets));
    }
    targets.push_back({nullptr, "the thread"});
    return targets;
}

// Some posted messages start one of the system's modal loops, as the user's
// input would: a button pressed on the caption (a window move, the system
// menu), a context menu. Such a loop leaves posted messages waiting until the
// user lets go; the test lets go as the user would. True if a loop was running.
bool LetGoOfModalLoop(DWORD threadId) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(threadId, &info)) return false;
    if (info.hwndCapture != nullptr) {
        PostMessageW(info.hwndCapture, WM_LBUTTONUP, 0, 0);
        PostMessageW(info.hwndCapture, WM_RBUTTONUP, 0, 0);
    }
    const HWND loopOwner = info.hwndMenuOwner != nullptr ? info.hwndMenuOwner : info.hwndMoveSize;
    if (loopOwner != nullptr) PostMessageW(loopOwner, WM_KEYDOWN, VK_ESCAPE, 0);
    return info.hwndCapture != nullptr || loopOwner != nullptr;
}

int modalLoopsEnded = 0;

// Where the thread stands, for a failure: its flags and the window with the mouse capture.
std::string StateOf(DWORD threadId) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(threadId, &info);
    return "thread flags " + std::to_string(info.flags) + ", capture " +
           (info.hwndCapture != nullptr ? Describe(info.hwndCapture) : "none");
}

long long postsDelivered = 0;

// Posts `message` with every parameter pair. The system refuses some
// itself (pointer messages, DDE messages without their memory, a window
// gone); a full queue, or the program's end, fails the test.
testing::AssertionResult Post(const ProgramUnderTest& program, const Target& target, DWORD threadId, UINT message) {
    for (const auto& [wParam, lParam] : Parameters) {
        if (IsLeftOut(message, wParam, target.window)) continue;
        const BOOL posted = target.window != nullptr ? PostMessageW(target.window, message, wParam, lParam)
                                                     : PostThreadMessageW(threadId, message, wParam, lParam);
        if (posted) {
            ++postsDelivered;
            continue;
        }
        const DWORD error = GetLastError();
        if (const auto exitCode = program.WaitForExit(std::chrono::milliseconds(0)))
            return testing::AssertionFailure() << "the program ended with code " << *exitCode << " before message "
                                               << Hex(message) << " to " << target.name;
        if (error == ERROR_NOT_ENOUGH_QUOTA)
            return testing::AssertionFailure()
                   << "the queue was full at message " << Hex(message) << " to " << target.name;
    }
    return testing::AssertionSuccess();
}

TEST(HostileMessage, EveryNumberToEveryWindowOfTheThreadLeavesTheProgramWorking) {
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    const DWORD threadId = GetWindowThreadProcessId(form, nullptr);
    // The hidden application window is made once the program is idle.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const Target& target : TargetsOfThread(threadId))
                if (target.window != nullptr && tools::HasClass(target.window, L"TApplication")) return true;
            return false;
        },
        "the program's application window"));
    const std::vector<Target> targets = TargetsOfThread(threadId);
    std::string names;
    for (const Target& target : targets) names += "\n  " + target.name;
    std::printf("posting to %zu targets:%s\n", targets.size(), names.c_str());

    const auto started = std::chrono::steady_clock::now();
    for (UINT first = 0; first <= 0xFFFF; first += MessagesPerBatch) {
        for (UINT message = first; message < first + MessagesPerBatch; ++message) {
            if (!MeansSomething(message)) continue;
            for (const Target& target : targets) ASSERT_TRUE(Post(program, target, threadId, message));
        }
        ASSERT_TRUE(HandledSoFar(program, parts.list, [&] { modalLoopsEnded += LetGoOfModalLoop(threadId); }))
            << "after posting messages " << Hex(first) << " to " << Hex(first + MessagesPerBatch - 1) << "; "
            << StateOf(threadId);
        if ((first + MessagesPerBatch) % 0x1000 == 0) {
            std::printf("up to %s: %lld messages posted, %lld s\n", Hex(first + MessagesPerBatch - 1).c_str(),
                        postsDelivered, SecondsSince(started));
            std::fflush(stdout);
        }
    }
    std::printf("%lld messages posted in %lld s; modal loops ended: %d\n", postsDelivered, SecondsSince(started),
                modalLoopsEnded);

    ExpectWorkingAndClosingWithCodeZero(program, form, parts.list);
}

}  // namespace
}  // namespace e2e
