// Any process on the desktop can post any message, with any parameters, to
// any window of the program's thread, and to the thread itself. Whatever it
// posts must neither end the program nor change what it shows, beyond what
// the message does in any program. The test knows no list of dangerous
// messages: it posts every number.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ForeignAddresses.h"
#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
#include "TestTimeScale.h"
#include "ThreadWindows.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// wParam 0 to 6 and -1: flags, indexes, request codes (6: WM_IME_REQUEST's
// IMR_QUERYCHARPOSITION), hit-test codes (3: the window menu), keys and
// characters. lParam: null; 6 and -1, unreadable as pointers; code to call;
// and memory that reads but holds nothing a message expects and cannot be
// written. The null pair comes last, so that what a number switches on
// (EM_SETREADONLY, CB_SHOWDROPDOWN...) it also switches off again.
const std::pair<WPARAM, LPARAM> Parameters[] = {
    {6, 6}, {1, AddressOfExitProcess()}, {2, AddressOfReadOnlyHeader()}, {3, AddressOfReadOnlyHeader()},
    {4, 6}, {5, AddressOfExitProcess()}, {static_cast<WPARAM>(-1), -1},  {0, 0},
};

// Left out, each for a reason of its own: it legitimately ends the program,
// erases the log, or stops the window showing anything, as it would in any
// program.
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
    {WM_SETREDRAW, 0, nullptr},                // the window stops drawing, and the system counts it hidden
    {RB_DELETEBAND, 0, L"ReBarWindow32"},      // removes the combo box's band, which hides the combo box
    {RB_SHOWBAND, 0, L"ReBarWindow32"},        // with lParam 0, hides the combo box's band
};

bool IsLeftOut(UINT message, WPARAM wParam, HWND window) {
    for (const LeftOut& leftOut : LeftOutMessages)
        if (leftOut.message == message && (!leftOut.wParam || *leftOut.wParam == wParam) &&
            (leftOut.windowClass == nullptr || (window != nullptr && tools::HasClass(window, leftOut.windowClass))))
            return true;
    return false;
}

// What the user sees may change only through these, each for a reason of
// its own: the message does what the user's input or a command of the
// control does, in any program. Any other change fails the test.
struct MayChange {
    UINT message;
    const char* what;  // part of the names WhatTheUserSees gives
};
constexpr MayChange MayChanges[] = {
    {WM_SETFONT, "place"},              // a new font: the combo box fits its height to it
    {WM_NCLBUTTONDBLCLK, "place"},      // a double click on the caption maximizes the form; the controls follow
    {EM_SETSEL, "text selection"},      // selects text, as asked
    {WM_CHAR, "text"},                  // a character typed, and the caret after it
    {CB_SETEDITSEL, "text selection"},  // selects text, as asked
    {CB_SETCURSEL, "text"},             // no item selected: the combo box empties its edit part
    {CB_SETITEMHEIGHT, "place"},        // the edit part's height, as asked
    {LB_SETCURSEL, "log selection"},    // selects a line, as asked
    {WM_IME_CHAR, "text"},              // a character from the IME, and the caret after it
    {WM_IME_KEYDOWN, "text"},           // a key from the IME, which the 32-bit edit types, and the caret after it
    {WM_CUT, "text"},                   // the edit commands: cut, paste, clear, undo
    {WM_PASTE, "text"},
    {WM_CLEAR, "text"},
    {WM_UNDO, "text"},
    {RB_MINIMIZEBAND, "place"},  // the combo box's band resized, as asked; the combo box goes with it
    {RB_MAXIMIZEBAND, "place"},
};

bool MayChangeIn(const std::string& what, UINT first, UINT last) {
    for (const MayChange& change : MayChanges)
        if (what.find(change.what) != std::string::npos && change.message >= first && change.message <= last)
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

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (const wchar_t c : text) narrow += c >= 0x20 && c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

std::string Describe(HWND window) {
    char handle[32];
    std::snprintf(handle, sizeof(handle), "%p ", static_cast<void*>(window));
    return handle + Narrow(tools::ClassNameOf(window));
}

// Every window the test means to post to. Were one missing, the test would
// post to fewer than it claims.
struct ExpectedWindow {
    const wchar_t* windowClass;
    const char* what;
};
constexpr ExpectedWindow ExpectedWindows[] = {
    {L"TApplication", "the hidden application window"},
    {L"TForm1", "the form"},
    {L"ListBox", "the event log"},
    {L"TFrame2", "the frame"},
    {L"ReBarWindow32", "the rebar"},
    {L"ComboBox", "the combo box"},
    {L"Edit", "the combo box's edit part"},
    {L"ComboLBox", "the combo box's drop-down list"},
    {L"OleMainThreadWndClass", "COM's message-only apartment window, which the IME support makes"},
    {L"IME", "the thread's IME window"},
};

std::string MissingWindows(const std::vector<HWND>& windows) {
    std::string missing;
    for (const ExpectedWindow& expected : ExpectedWindows) {
        bool found = false;
        for (const HWND window : windows) found = found || tools::HasClass(window, expected.windowClass);
        if (!found) missing += "\n  " + std::string(expected.what) + " (" + Narrow(expected.windowClass) + ")";
    }
    return missing;
}

// Every window of the thread, and the thread; a failure naming each expected
// one that is missing.
testing::AssertionResult AllTargets(DWORD threadId, std::vector<Target>& targets) {
    std::string missing;
    // The application window comes once the program is idle, the IME's with the first activation.
    const auto deadline = std::chrono::steady_clock::now() + tools::Scaled(std::chrono::seconds(10));
    do {
        missing = MissingWindows(WindowsOfThread(threadId));
        if (missing.empty()) break;
        Sleep(50);
    } while (std::chrono::steady_clock::now() < deadline);
    if (!missing.empty()) return testing::AssertionFailure() << "the program's thread has no" << missing;
    for (const HWND window : WindowsOfThread(threadId)) targets.push_back({window, Describe(window)});
    targets.push_back({nullptr, "the thread"});
    return testing::AssertionSuccess();
}

// What the user sees of the form, each named, as text.
using Sight = std::map<std::string, std::string>;

std::string RectText(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top);
}

Sight WhatTheUserSees(HWND form, const MainWindowParts& parts) {
    Sight sight;
    const std::pair<const char*, HWND> windows[] = {
        {"form", form},         {"list box", parts.list},   {"frame", parts.frame},
        {"rebar", parts.rebar}, {"combo box", parts.combo}, {"edit part", parts.edit}};
    for (const auto& [name, window] : windows) {
        sight[std::string(name) + " visible"] = IsWindowVisible(window) ? "yes" : "no";
        sight[std::string(name) + " enabled"] = IsWindowEnabled(window) ? "yes" : "no";
        sight[std::string(name) + " place"] = RectText(window);
    }
    sight["edit part read-only"] = (GetWindowLongPtrW(parts.edit, GWL_STYLE) & ES_READONLY) != 0 ? "yes" : "no";
    sight["text"] = Narrow(tools::TextOf(parts.combo));
    const auto selection = static_cast<DWORD>(tools::Query(parts.combo, CB_GETEDITSEL));
    sight["text selection"] = std::to_string(LOWORD(selection)) + "-" + std::to_string(HIWORD(selection));
    sight["drop-down list shown"] = tools::Query(parts.combo, CB_GETDROPPEDSTATE) != 0 ? "yes" : "no";
    std::string lines;
    for (const std::wstring& line : tools::ListBoxLines(parts.list)) lines += Narrow(line) + ";";
    sight["log lines"] = lines;
    sight["log selection"] = std::to_string(tools::Query(parts.list, LB_GETCURSEL));
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
    sight["focus"] = thread.hwndFocus != nullptr ? Describe(thread.hwndFocus) : "none";
    sight["active window"] = thread.hwndActive != nullptr ? Describe(thread.hwndActive) : "none";
    return sight;
}

// A failure for each change no message from `first` to `last` may make.
testing::AssertionResult NoChangeButListed(const Sight& before, const Sight& after, UINT first, UINT last) {
    std::string changes;
    for (const auto& [what, value] : after)
        if (before.at(what) != value && !MayChangeIn(what, first, last))
            changes += "\n  " + what + ": " + before.at(what) + " -> " + value;
    if (changes.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "messages " << Hex(first) << " to " << Hex(last) << " changed" << changes;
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

// The posted messages handled, and no modal loop left running. A loop
// dispatches the other messages, the test's own marker among them, so one
// could outlast the batch that started it: a move loop started by a button
// pressed on a child's caption then took a later batch's mouse messages for
// the user's and moved the child.
testing::AssertionResult HandledWithNoLoopLeft(const ProgramUnderTest& program, HWND list, DWORD threadId) {
    constexpr int MaxRounds = 100;
    for (int round = 0; round < MaxRounds; ++round) {
        testing::AssertionResult handled =
            HandledSoFar(program, list, [&] { modalLoopsEnded += LetGoOfModalLoop(threadId); });
        if (!handled) return handled;
        if (!LetGoOfModalLoop(threadId)) return testing::AssertionSuccess();
        ++modalLoopsEnded;
    }
    return testing::AssertionFailure() << "a modal loop still ran after letting go " << MaxRounds << " times";
}

long long postsDelivered = 0;
std::map<DWORD, long long> refusals;  // by error code

// Posts `message` with every parameter pair. The system refuses some
// itself (pointer messages, DDE messages without their memory); a target
// gone, a full queue, or the program's end, fails the test.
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
        ++refusals[error];
        if (const auto exitCode = program.WaitForExit(std::chrono::milliseconds(0)))
            return testing::AssertionFailure() << "the program ended with code " << *exitCode << " before message "
                                               << Hex(message) << " to " << target.name;
        if (target.window != nullptr ? !IsWindow(target.window) : error == ERROR_INVALID_THREAD_ID)
            return testing::AssertionFailure() << target.name << " went away before message " << Hex(message);
        if (error == ERROR_NOT_ENOUGH_QUOTA)
            return testing::AssertionFailure()
                   << "the queue was full at message " << Hex(message) << " to " << target.name;
    }
    return testing::AssertionSuccess();
}

TEST(HostileMessage, EveryNumberToEveryWindowOfTheThreadLeavesTheProgramWorkingAndShowingTheSame) {
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    const DWORD threadId = GetWindowThreadProcessId(form, nullptr);
    std::vector<Target> targets;
    ASSERT_TRUE(AllTargets(threadId, targets));
    std::string names;
    for (const Target& target : targets) names += "\n  " + target.name;
    std::printf("posting to %zu targets:%s\n", targets.size(), names.c_str());
    const Sight atStart = WhatTheUserSees(form, parts);
    Sight seen = atStart;

    const auto started = std::chrono::steady_clock::now();
    for (UINT first = 0; first <= 0xFFFF; first += MessagesPerBatch) {
        const UINT last = first + MessagesPerBatch - 1;
        for (UINT message = first; message <= last; ++message) {
            if (!MeansSomething(message)) continue;
            for (const Target& target : targets) ASSERT_TRUE(Post(program, target, threadId, message));
        }
        ASSERT_TRUE(HandledWithNoLoopLeft(program, parts.list, threadId))
            << "after posting messages " << Hex(first) << " to " << Hex(last) << "; " << StateOf(threadId);
        const Sight now = WhatTheUserSees(form, parts);
        EXPECT_TRUE(NoChangeButListed(seen, now, first, last));
        seen = now;
        if ((last + 1) % 0x1000 == 0) {
            std::printf("up to %s: %lld messages posted, %lld s\n", Hex(last).c_str(), postsDelivered,
                        SecondsSince(started));
            std::fflush(stdout);
        }
    }
    std::printf("%lld messages posted in %lld s; modal loops ended: %d; refused:", postsDelivered,
                SecondsSince(started), modalLoopsEnded);
    for (const auto& [error, count] : refusals) std::printf(" %lld (error %lu)", count, error);
    std::printf("\n");

    // Each target is still there.
    for (const Target& target : targets) {
        if (target.window != nullptr) {
            EXPECT_TRUE(IsWindow(target.window)) << target.name << " went away";
        }
    }
    // From start to end, only what a listed message may change has changed.
    EXPECT_TRUE(NoChangeButListed(atStart, seen, 0, 0xFFFF));
    // Whatever the listed messages did to the text, the user can still replace it.
    tools::Query(parts.combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    ASSERT_TRUE(PostMessageW(parts.edit, WM_CHAR, 'Q', 1));
    ASSERT_TRUE(HandledSoFar(program, parts.list));
    EXPECT_EQ(tools::TextOf(parts.combo), L"Q") << "typed into the edit part";
    ExpectWorkingAndClosingWithCodeZero(program, form, parts.list);
}

}  // namespace
}  // namespace e2e
