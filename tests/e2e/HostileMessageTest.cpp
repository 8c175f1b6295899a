// Any process on the desktop can post any message, with any parameters, to
// any window of the program's thread, and to the thread itself. Whatever it
// posts must neither end the program nor change what it shows, beyond what
// the message does in any program. The test knows no list of dangerous
// messages: it posts every number.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <dde.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ForeignAddresses.h"
#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "MessageRange.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
#include "RunningWine.h"
#include "TargetWindows.h"
#include "WhatTheUserSees.h"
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
    {WM_CLOSE, {}, nullptr},               // the close request itself
    {WM_QUIT, {}, nullptr},                // ends the message loop it reaches
    {WM_ENDSESSION, {}, nullptr},          // the session ends: the program is to end now
    {LB_RESETCONTENT, {}, L"ListBox"},     // empties the list box
    {LB_DELETESTRING, {}, L"ListBox"},     // removes a line
    {RB_DELETEBAND, 0, L"ReBarWindow32"},  // removes the combo box's band, which hides the combo box
    {RB_SHOWBAND, 0, L"ReBarWindow32"},    // with lParam 0, hides the combo box's band
};

bool IsLeftOut(UINT message, WPARAM wParam, HWND window) {
    for (const LeftOut& leftOut : LeftOutMessages)
        if (leftOut.message == message && (!leftOut.wParam || *leftOut.wParam == wParam) &&
            (leftOut.windowClass == nullptr || (window != nullptr && tools::HasClass(window, leftOut.windowClass))))
            return true;
    return false;
}

// What the user sees may change only through these messages, each posted to
// a window of its class, each for a reason of its own: the message does what
// the user's input or a command of the control does, in any program. Any
// other change fails the test, naming the message and the window that made it.
struct MayChange {
    UINT message;
    const wchar_t* windowClass;  // the window it was posted to
    const char* what;            // part of the names WhatTheUserSees gives
};
constexpr MayChange MayChanges[] = {
    {EM_SETSEL, L"Edit", "text selection"},          // selects text, as asked
    {CB_SETEDITSEL, L"ComboBox", "text selection"},  // selects text, as asked
    {WM_CHAR, L"Edit", "text"},                      // a character typed, and the caret after it
    {WM_CHAR, L"ComboBox", "text"},                  // the same, handed to the edit part
    {WM_IME_CHAR, L"Edit", "text"},                  // a character from the IME, and the caret after it
    {WM_IME_CHAR, L"ComboBox", "text"},
    {WM_IME_KEYDOWN, L"Edit", "text"},  // a key from the IME: the default procedure posts it as a key, which types
    {WM_MBUTTONDOWN, L"Edit", "text"},  // the middle button pastes the display's selection, as X programs do
    {WM_CUT, L"Edit", "text"},          // the edit commands: cut, paste, clear, undo
    {WM_PASTE, L"Edit", "text"},
    {WM_CLEAR, L"Edit", "text"},
    {WM_UNDO, L"Edit", "text"},
    {WM_CUT, L"ComboBox", "text"},  // the combo box hands cut, paste and clear to its edit part
    {WM_PASTE, L"ComboBox", "text"},
    {WM_CLEAR, L"ComboBox", "text"},
    {CB_RESETCONTENT, L"ComboBox", "text"},    // empties the list and the edit part, as asked
    {CB_SETCURSEL, L"ComboBox", "text"},       // no item selected: the combo box empties its edit part
    {WM_LBUTTONDOWN, L"ListBox", "focus"},     // a click on the log focuses it, as the user's does
    {WM_LBUTTONDOWN, L"ComboLBox", "focus"},   // a click on the drop-down list hands the focus to the edit part
    {LB_SETSEL, L"ListBox", "log selection"},  // selects a line, as asked
    {LB_SETCURSEL, L"ListBox", "log selection"},
    {RB_MINIMIZEBAND, L"ReBarWindow32", "place"},  // the combo box's band resized, as asked; the combo box goes with it
    {RB_MAXIMIZEBAND, L"ReBarWindow32", "place"},
};

// What the user cannot undo of what the listed messages did, each for a reason of its own.
constexpr const char* LastingChanges[] = {
    "log selection",  // a line selected, as a click selects one; a list box of single selection has no way back to none
};

bool MayMake(UINT message, const Target& target, const std::string& what) {
    for (const MayChange& change : MayChanges)
        if (change.message == message && target.window != nullptr &&
            tools::HasClass(target.window, change.windowClass) && what.find(change.what) != std::string::npos)
            return true;
    return false;
}

// PostMessage refuses some numbers itself; any other refusal means the test
// posted less than it claims. Where the two Wines refuse differently, each
// one's refusal is stated, with its reason.
//
// The system's own messages whose parameter points into the poster's memory,
// which it only ever sends (ERROR_MESSAGE_SYNC_ONLY). WM_DEVICECHANGE is one
// with an event code that carries a structure (bit 0x8000: here wParam -1).
constexpr UINT PointerMessages[] = {
    WM_CREATE, WM_SETTEXT, WM_GETTEXT, WM_WININICHANGE, WM_DEVMODECHANGE, WM_GETMINMAXINFO, WM_DRAWITEM, WM_MEASUREITEM,
    WM_DELETEITEM, WM_COMPAREITEM, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_COPYDATA, WM_HELP, WM_STYLECHANGING,
    WM_STYLECHANGED, WM_NCCREATE, WM_NCCALCSIZE, WM_GETDLGCODE,
    // the edit's, the scroll bar's, the combo box's and the list box's
    EM_GETSEL, EM_GETRECT, EM_SETRECT, EM_SETRECTNP, EM_REPLACESEL, EM_GETLINE, EM_SETTABSTOPS, SBM_GETRANGE,
    SBM_SETSCROLLINFO, SBM_GETSCROLLINFO, SBM_GETSCROLLBARINFO, CB_GETEDITSEL, CB_ADDSTRING, CB_DIR, CB_GETLBTEXT,
    CB_INSERTSTRING, CB_FINDSTRING, CB_SELECTSTRING, CB_GETDROPPEDCONTROLRECT, CB_FINDSTRINGEXACT, LB_ADDSTRING,
    LB_INSERTSTRING, LB_GETTEXT, LB_SELECTSTRING, LB_DIR, LB_FINDSTRING, LB_GETSELITEMS, LB_SETTABSTOPS, LB_ADDFILE,
    LB_GETITEMRECT, LB_FINDSTRINGEXACT, WM_NEXTMENU, WM_SIZING, WM_MOVING, WM_DEVICECHANGE, WM_MDICREATE,
    WM_MDIGETACTIVE, 0x022A, 0x022B, 0x022D, 0x022E,
    0x022F,  // the old drag-and-drop messages, which the SDK headers no longer name
    WM_ASKCBFORMATNAME};
// Wine 10's list of them also has CB_GETCOMBOBOXINFO, whose lParam is the
// structure to fill; Wine 8's has not, and posts it.
constexpr UINT PointerMessagesOfWine10[] = {CB_GETCOMBOBOXINFO};

// DDE messages whose lParam is global memory that the poster hands over
// (PackDDElParam); the test hands over none, and user32 refuses the post
// once it cannot read that memory, under each Wine with an error of its own.
constexpr UINT DdeMessagesWithMemory[] = {WM_DDE_ADVISE, WM_DDE_ACK, WM_DDE_DATA, WM_DDE_POKE};

// The last error of a refusal that sets none: the test clears it before each post.
constexpr DWORD NoErrorSet = ERROR_SUCCESS;

DWORD DdeRefusal(LPARAM lParam, Wine wine) {
    // Wine 10's user32 answers STATUS_INVALID_PARAMETER, which win32u turns
    // into ERROR_INVALID_THREAD_ID, as it does the server's answer for a
    // thread with no message queue; the thread lives, and has one.
    if (wine == Wine::V10) return ERROR_INVALID_THREAD_ID;
    // Wine 8's user32 sets no error of its own, and GlobalLock's stays: a
    // null lParam is refused before GlobalLock is asked; an aligned one (here
    // code or a module's header) GlobalLock takes for the address of fixed
    // memory, probes by writing, and answers the fault with no error; any
    // other value is no handle (ERROR_INVALID_HANDLE).
    const bool nullOrAligned = static_cast<UINT_PTR>(lParam) % (2 * sizeof(void*)) == 0;
    return nullOrAligned ? NoErrorSet : ERROR_INVALID_HANDLE;
}

bool IsExpected(UINT message, LPARAM lParam, DWORD error, Wine wine) {
    const auto among = [&](const auto& messages) {
        return std::find(std::begin(messages), std::end(messages), message) != std::end(messages);
    };
    if (among(PointerMessages) || (wine == Wine::V10 && among(PointerMessagesOfWine10)))
        return error == ERROR_MESSAGE_SYNC_ONLY;
    return among(DdeMessagesWithMemory) && error == DdeRefusal(lParam, wine);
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

long long SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
}

std::string Hex(UINT_PTR number) {
    char text[24];
    std::snprintf(text, sizeof(text), "0x%04" PRIXPTR, number);
    return text;
}

// Some posted messages start one of the system's modal loops, as the user's
// input would: a button pressed on the caption (a window move, the system
// menu), a context menu, a scroll bar. Such a loop leaves posted messages
// waiting until the user lets go; the test lets go as the user would, and
// cancels what still holds the mouse as the system does when another window
// takes over. True if a loop was running.
bool LetGoOfModalLoop(DWORD threadId) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(threadId, &info)) return false;
    const HWND loopOwner = info.hwndMenuOwner != nullptr ? info.hwndMenuOwner : info.hwndMoveSize;
    if (loopOwner != nullptr) PostMessageW(loopOwner, WM_KEYDOWN, VK_ESCAPE, 0);
    if (info.hwndCapture != nullptr) {
        PostMessageW(info.hwndCapture, WM_LBUTTONUP, 0, 0);
        PostMessageW(info.hwndCapture, WM_RBUTTONUP, 0, 0);
        PostMessageW(info.hwndCapture, WM_CANCELMODE, 0, 0);
    }
    return info.hwndCapture != nullptr || loopOwner != nullptr;
}

// Where the thread stands, for a failure: its flags and the window with the mouse capture.
std::string StateOf(DWORD threadId, const std::vector<Target>& targets) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(threadId, &info);
    const auto name = [&](HWND window) { return window != nullptr ? NameOf(window, targets) : "none"; };
    return "thread flags " + std::to_string(info.flags) + ", capture " + name(info.hwndCapture) + ", menu owner " +
           name(info.hwndMenuOwner) + ", move or size " + name(info.hwndMoveSize);
}

// A batch of numbers after which what the user sees had changed.
struct ChangedBatch {
    UINT first;
    UINT last;
    std::string changes;
    std::set<std::string> what;
};

// A refusal of the system's: the message, the lParam posted with it, and the last error.
struct Refusal {
    UINT message;
    LPARAM lParam;
    DWORD error;
    bool operator<(const Refusal& other) const {
        return std::tie(message, lParam, error) < std::tie(other.message, other.lParam, other.error);
    }
};

// The program under test, seen from outside, and what was posted to it.
class PostedProgram {
public:
    // Starts the program and waits until it is idle with every target there.
    // The cursor goes to the screen's far corner, away from the program: a
    // posted mouse message of the non-client area then names a part the
    // window has not there, as a forged one does, rather than the user's.
    PostedProgram() : form_(program_.WaitForMainWindow()), parts_(form_) {
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        program_.WaitUntilIdle();
        threadId_ = GetWindowThreadProcessId(form_, nullptr);
    }

    testing::AssertionResult Ready() {
        if (!wine_)
            return testing::AssertionFailure() << "what the system refuses, and the thread's windows, are stated for "
                                                  "Wine 8 and Wine 10; this is "
                                               << RunningWineName();
        thread_.reset(OpenThread(SYNCHRONIZE, FALSE, threadId_));
        if (!thread_)
            return testing::AssertionFailure() << "cannot open the program's thread: error " << GetLastError();
        if (testing::AssertionResult found = parts_.AllFound(); !found) return found;
        return AllTargets(threadId_, *wine_, targets_);
    }

    ProgramUnderTest& Program() { return program_; }
    HWND Form() const { return form_; }
    const MainWindowParts& Parts() const { return parts_; }
    const std::vector<Target>& Targets() const { return targets_; }
    Sight WhatTheUserSees() const { return e2e::WhatTheUserSees(targets_, parts_, program_.ProcessId()); }

    // Posts `message` with every parameter pair. A target gone, a full
    // queue, or the program's end, fails the test; the system's other
    // refusals are counted.
    testing::AssertionResult Post(const Target& target, UINT message) {
        for (const auto& [wParam, lParam] : Parameters) {
            if (IsLeftOut(message, wParam, target.window)) continue;
            SetLastError(NoErrorSet);
            const BOOL posted = target.window != nullptr ? PostMessageW(target.window, message, wParam, lParam)
                                                         : PostThreadMessageW(threadId_, message, wParam, lParam);
            if (posted) {
                ++delivered_;
                continue;
            }
            const DWORD error = GetLastError();
            ++refusals_[{message, lParam, error}];
            // The error does not tell the program's end: Wine 10 answers a
            // refused DDE post with ERROR_INVALID_THREAD_ID while the thread lives.
            if (const auto exitCode = program_.WaitForExit(std::chrono::milliseconds(0)))
                return testing::AssertionFailure() << "the program ended with code " << *exitCode << " before message "
                                                   << Hex(message) << " to " << target.name;
            if (WaitForSingleObject(thread_.get(), 0) != WAIT_TIMEOUT)
                return testing::AssertionFailure() << "the program's thread ended before message " << Hex(message);
            if (target.window != nullptr && !IsWindow(target.window))
                return testing::AssertionFailure() << target.name << " went away before message " << Hex(message);
            if (error == ERROR_NOT_ENOUGH_QUOTA)
                return testing::AssertionFailure()
                       << "the queue was full at message " << Hex(message) << " to " << target.name;
        }
        return testing::AssertionSuccess();
    }

    // The posted messages handled, and no modal loop left running. A loop
    // dispatches the other messages, the test's own marker among them, so one
    // could outlast the batch that started it: a move loop started by a button
    // pressed on a child's caption then took a later batch's mouse messages for
    // the user's and moved the child.
    testing::AssertionResult HandledWithNoLoopLeft() {
        constexpr int MaxRounds = 100;
        for (int round = 0; round < MaxRounds; ++round) {
            testing::AssertionResult handled =
                HandledSoFar(program_, parts_.list, [&] { loopsEnded_ += LetGoOfModalLoop(threadId_); });
            if (!handled) return handled << "; " << StateOf(threadId_, targets_);
            if (!LetGoOfModalLoop(threadId_)) return testing::AssertionSuccess();
            ++loopsEnded_;
        }
        return testing::AssertionFailure()
               << "a modal loop still ran after letting go " << MaxRounds << " times; " << StateOf(threadId_, targets_);
    }

    long long Delivered() const { return delivered_; }
    int LoopsEnded() const { return loopsEnded_; }

    // Each refusal the system made that no listed reason explains under this Wine.
    testing::AssertionResult OnlyExpectedRefusals() const {
        std::string unexpected;
        std::map<DWORD, long long> byError;
        for (const auto& [refusal, count] : refusals_) {
            byError[refusal.error] += count;
            if (!IsExpected(refusal.message, refusal.lParam, refusal.error, *wine_))
                unexpected += "\n  " + Hex(refusal.message) + " with lParam " +
                              Hex(static_cast<UINT_PTR>(refusal.lParam)) + ": error " + std::to_string(refusal.error) +
                              ", " + std::to_string(count) + " times";
        }
        std::string summary;
        for (const auto& [error, count] : byError)
            summary += " " + std::to_string(count) + " (error " + std::to_string(error) + ")";
        std::printf("refused:%s\n", summary.c_str());
        if (unexpected.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "under " << RunningWineName() << ", the system refused posts for no listed reason:" << unexpected;
    }

private:
    const std::optional<Wine> wine_ = RunningWine();
    ProgramUnderTest program_;
    HWND form_;
    MainWindowParts parts_;
    DWORD threadId_ = 0;
    // Whether the thread still runs; held from the start, so that its id cannot name another thread.
    std::unique_ptr<void, decltype(&CloseHandle)> thread_{nullptr, &CloseHandle};
    std::vector<Target> targets_;
    long long delivered_ = 0;
    int loopsEnded_ = 0;
    std::map<Refusal, long long> refusals_;
};

// Posts every number of the batch to every target, in that order.
testing::AssertionResult PostBatch(PostedProgram& program, UINT first, UINT last) {
    for (UINT message = first; message <= last; ++message) {
        if (!MeansSomething(message)) continue;
        for (const Target& target : program.Targets())
            if (testing::AssertionResult posted = program.Post(target, message); !posted) return posted;
    }
    return program.HandledWithNoLoopLeft() << " after posting messages " << Hex(first) << " to " << Hex(last);
}

// Replays, in a program of its own that has seen only the batches that
// changed something before it, each changed batch one message and target at
// a time, and blames each change on the message and target that made it,
// even one that a later message undid: a failure for each change no listed
// message and target may make, and for each change of the batch that no
// single message made again.
void BlameEachChange(const std::vector<ChangedBatch>& batches, const std::vector<Target>& originalTargets) {
    const auto started = std::chrono::steady_clock::now();
    PostedProgram replay;
    ASSERT_TRUE(replay.Ready());
    const std::vector<Target>& targets = replay.Targets();
    ASSERT_EQ(targets.size(), originalTargets.size()) << "the replaying program has other windows";
    for (size_t i = 0; i < targets.size(); ++i)
        ASSERT_EQ(targets[i].name, originalTargets[i].name) << "the replaying program has other windows";
    for (const ChangedBatch& batch : batches) {
        std::set<std::string> madeAgain;
        Sight before = replay.WhatTheUserSees();
        for (UINT message = batch.first; message <= batch.last; ++message) {
            if (!MeansSomething(message)) continue;
            for (const Target& target : targets) {
                ASSERT_TRUE(replay.Post(target, message));
                ASSERT_TRUE(replay.HandledWithNoLoopLeft())
                    << " after message " << Hex(message) << " to " << target.name;
                const Sight after = replay.WhatTheUserSees();
                std::string unlisted;
                std::string listed;
                for (const auto& [what, value] : after) {
                    if (before.at(what) == value) continue;
                    madeAgain.insert(what);
                    (MayMake(message, target, what) ? listed : unlisted) +=
                        "\n  " + what + ": " + before.at(what) + " -> " + value;
                }
                if (!listed.empty())
                    std::printf("message %s to %s changed, as listed:%s\n", Hex(message).c_str(), target.name.c_str(),
                                listed.c_str());
                EXPECT_TRUE(unlisted.empty())
                    << "message " << Hex(message) << " to " << target.name
                    << " changed what the user sees, and no listed reason allows it:" << unlisted;
                before = after;
            }
        }
        std::string notMadeAgain;
        for (const std::string& what : batch.what)
            if (madeAgain.count(what) == 0) notMadeAgain += "\n  " + what;
        EXPECT_TRUE(notMadeAgain.empty())
            << "messages " << Hex(batch.first) << " to " << Hex(batch.last) << " changed" << batch.changes
            << "\nbut replayed one at a time, none of them changed" << notMadeAgain;
    }
    std::printf("%zu batches that changed something replayed one message at a time in %lld s\n", batches.size(),
                SecondsSince(started));
    ExpectWorkingAndClosingWithCodeZero(replay.Program(), replay.Form(), replay.Parts().list);
}

// What the user does to undo what the listed messages did: the text typed
// again, then selected as at the start.
testing::AssertionResult UndoAsTheUserWould(PostedProgram& program, const std::string& text) {
    const MainWindowParts& parts = program.Parts();
    tools::Query(parts.combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    for (const char c : text) PostMessageW(parts.edit, WM_CHAR, static_cast<WPARAM>(c), 1);
    if (testing::AssertionResult typed = program.HandledWithNoLoopLeft(); !typed) return typed;
    tools::Query(parts.combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    return testing::AssertionSuccess();
}

// A failure naming each thing that differs from the start, but what the user cannot undo.
testing::AssertionResult AsAtStartButLasting(const Sight& atStart, Sight now) {
    for (const char* lasting : LastingChanges) now[lasting] = atStart.at(lasting);
    const std::string differences = Differences(atStart, now);
    if (differences.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "undone as the user would, what the program shows still differs from the start:" << differences;
}

TEST(HostileMessage, EveryNumberToEveryWindowOfTheThreadLeavesTheProgramWorkingAndShowingTheSame) {
    const MessageRange range = MessagesToPost();
    std::vector<ChangedBatch> changed;
    std::vector<Target> targets;
    {
        PostedProgram program;
        ASSERT_TRUE(program.Ready());
        targets = program.Targets();
        std::string names;
        for (const Target& target : targets) names += "\n  " + target.name;
        std::printf("posting %s to %s to %zu targets:%s\n", Hex(range.first).c_str(), Hex(range.last).c_str(),
                    targets.size(), names.c_str());
        const Sight atStart = program.WhatTheUserSees();
        Sight seen = atStart;

        const auto started = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration lookedFor{};
        for (UINT first = range.first; first <= range.last; first += MessagesPerBatch) {
            const UINT last = std::min(first + MessagesPerBatch - 1, range.last);
            ASSERT_TRUE(PostBatch(program, first, last));
            const auto looking = std::chrono::steady_clock::now();
            const Sight now = program.WhatTheUserSees();
            lookedFor += std::chrono::steady_clock::now() - looking;
            if (now != seen) {
                ChangedBatch batch{first, last, Differences(seen, now), {}};
                for (const auto& [what, value] : now)
                    if (seen.at(what) != value) batch.what.insert(what);
                changed.push_back(batch);
                std::printf("messages %s to %s changed%s\n", Hex(first).c_str(), Hex(last).c_str(),
                            batch.changes.c_str());
            }
            seen = now;
            if ((last + 1) % 0x1000 == 0) {
                std::printf("up to %s: %lld messages posted, %lld s\n", Hex(last).c_str(), program.Delivered(),
                            SecondsSince(started));
                std::fflush(stdout);
            }
        }
        std::printf(
            "%lld messages posted in %lld s, %lld of them looking at what the user sees; modal loops ended: %d\n",
            program.Delivered(), SecondsSince(started),
            static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(lookedFor).count()),
            program.LoopsEnded());
        EXPECT_TRUE(program.OnlyExpectedRefusals());
        for (const Target& target : targets) {
            if (target.window != nullptr) {
                EXPECT_TRUE(IsWindow(target.window)) << target.name << " went away";
            }
        }

        ASSERT_TRUE(UndoAsTheUserWould(program, atStart.at("text")));
        EXPECT_TRUE(AsAtStartButLasting(atStart, program.WhatTheUserSees()));
        ExpectWorkingAndClosingWithCodeZero(program.Program(), program.Form(), program.Parts().list);
    }
    if (!changed.empty()) BlameEachChange(changed, targets);
}

}  // namespace
}  // namespace e2e
