// Any process can post any message to the program's windows. Each row is a
// message the program drops, one for each of its rules: most, posted from
// outside, once did harm: they made the program call an address, read or
// write through a bad pointer, hang, or erase its log, or they changed for
// good what the user sees or can reach. The others do harm only under
// Windows, or PostMessage refuses them; a program that records what it
// dispatches shows that it dropped them.
// HostileMessageTest finds such messages by posting every number, for many
// minutes; this test posts the ones found, in a few seconds, in the
// program's message loop and in an error box's.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <optional>
#include <ostream>
#include <string>

#include "DispatchedMessages.h"
#include "DpiMove.h"
#include "ForeignAddresses.h"
#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
#include "RunningWine.h"
#include "ThreadWindows.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// WM_SYSTIMER, which the SDK headers do not name: the number the system
// gives the timers it sets itself, such as the caret's, and whose procedure
// Wine's DispatchMessage calls as it does WM_TIMER's.
constexpr UINT SystemTimerMessage = 0x0118;

enum class Target { Ime, Form, List, Rebar, Combo, Edit, ComApartment };

// A character typed makes the edit part place its caret, within its margins.
testing::AssertionResult TypeInTheEdit(const MainWindowParts& parts) {
    if (PostMessageW(parts.edit, WM_CHAR, 'a', 1)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cannot type into the edit part: error " << GetLastError();
}

// A double click makes the edit part look for the word at its caret; the
// button let go ends the capture the double click took. No press before it:
// a press would focus the edit part, and activate the form behind an error box.
testing::AssertionResult DoubleClickInTheEdit(const MainWindowParts& parts) {
    if (PostMessageW(parts.edit, WM_LBUTTONDBLCLK, MK_LBUTTON, 0) && PostMessageW(parts.edit, WM_LBUTTONUP, 0, 0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cannot double-click in the edit part: error " << GetLastError();
}

// Where PostMessage itself refuses the message, as it refuses the system's
// messages that carry a pointer (ERROR_MESSAGE_SYNC_ONLY).
enum class Refused {
    Never,
    Always,  // by both Wines, as by Windows
    ByWine10,
};

struct HarmfulMessage {
    const char* name;
    Target target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // What makes the program use what the message set.
    testing::AssertionResult (*use)(const MainWindowParts& parts) = nullptr;
    Refused refused = Refused::Never;
};

// Each with what it did when the program took it as the system's. The rows
// that did nothing under either Wine show only in the loop that records
// what it dispatched.
const HarmfulMessage HarmfulMessages[] = {
    // DispatchMessage called the timer's procedure: ExitProcess, with a window handle as the exit code.
    {"WM_TIMER naming a procedure", Target::Form, WM_TIMER, 1, AddressOfExitProcess()},
    {"WM_SYSTIMER naming a procedure", Target::Form, SystemTimerMessage, 1, AddressOfExitProcess()},
    // COM ran a call, or hosted an object, from a null pointer.
    {"WM_USER to COM's apartment window", Target::ComApartment, WM_USER, 0, 0},
    {"WM_USER + 1 to COM's apartment window", Target::ComApartment, WM_USER + 1, 0, 0},
    // A double click on a caption the log has not: the log maximized over the form.
    {"WM_NCLBUTTONDBLCLK HTCAPTION", Target::List, WM_NCLBUTTONDBLCLK, HTCAPTION, 0},

    // Of the system's messages that only it sends:
    // the list box freed its lines for good;
    {"WM_DESTROY", Target::List, WM_DESTROY, 0, 0},
    // the combo box let go of its window, and what the user typed no longer showed;
    {"WM_NCDESTROY", Target::Combo, WM_NCDESTROY, 0, 0},
    // a hidden window (COM's, the application's) took the activation and the focus: what the user typed went nowhere;
    {"WM_ACTIVATE WA_ACTIVE", Target::ComApartment, WM_ACTIVATE, WA_ACTIVE, 0},
    // the combo box disabled its edit part for real, which lost the focus;
    {"WM_ENABLE 0", Target::Combo, WM_ENABLE, 0, 0},
    // a hidden window counted as shown: the IME's, the application window;
    {"WM_SETREDRAW 1", Target::Ime, WM_SETREDRAW, 1, 0},
    // the edit part resized to the system font;
    {"WM_SETFONT", Target::Combo, WM_SETFONT, 0, 1},
    // the library read a notification's header or a DPI change's rectangle through the pointer;
    {"WM_NOTIFY", Target::Form, WM_NOTIFY, 0, 1},
    {"WM_DPICHANGED", Target::Form, DpiChangedMessage, MAKEWPARAM(144, 144), 1},
    // the edit part wrote the caret's position through the pointer;
    {"WM_IME_REQUEST IMR_QUERYCHARPOSITION", Target::Edit, WM_IME_REQUEST, IMR_QUERYCHARPOSITION, 1},
    // Wine 8's combo box wrote its parts through the pointer;
    {"CB_GETCOMBOBOXINFO", Target::Combo, CB_GETCOMBOBOXINFO, 0, 1, nullptr, Refused::ByWine10},
    // the edit part called the word-break procedure, ExitProcess, on a double click in its text;
    {"EM_SETWORDBREAKPROC", Target::Edit, EM_SETWORDBREAKPROC, 0, AddressOfExitProcess(), DoubleClickInTheEdit},
    // neither Wine's default procedure answers these (Windows fills the title bar's parts, and the
    // IME's window the candidate window's place, through the pointer);
    {"WM_GETTITLEBARINFOEX", Target::Form, WM_GETTITLEBARINFOEX, 0, 1},
    {"WM_IME_CONTROL IMC_GETCANDIDATEPOS", Target::Edit, WM_IME_CONTROL, IMC_GETCANDIDATEPOS, 1},
    // and the library reads these, which no one can post.
    {"WM_CREATE", Target::Form, WM_CREATE, 0, 1, nullptr, Refused::Always},
    {"WM_NCCREATE", Target::Form, WM_NCCREATE, 0, 1, nullptr, Refused::Always},
    {"WM_WINDOWPOSCHANGED", Target::Form, WM_WINDOWPOSCHANGED, 0, 1, nullptr, Refused::Always},

    // The edit's: a left margin of 0x9000, negative as a 16-bit number, made Wine's edit loop for ever placing
    // the caret; the cue banner was read or written through the pointer. Neither Wine's edit answers
    // EM_SHOWBALLOONTIP (Windows reads the tip through the pointer).
    {"EM_SETMARGINS 0x9000", Target::Edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(0x9000, 0), TypeInTheEdit},
    {"EM_SETCUEBANNER", Target::Edit, EM_SETCUEBANNER, 0, 1},
    {"EM_GETCUEBANNER", Target::Edit, EM_GETCUEBANNER, 1, 10},
    {"EM_SHOWBALLOONTIP", Target::Edit, EM_SHOWBALLOONTIP, 0, 1},
    // The combo box's: the edit part squashed to no height. Neither Wine's combo box answers the cue banner's
    // messages (Windows reads or writes its text through the pointer).
    {"CB_SETITEMHEIGHT -1", Target::Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 1},
    {"CB_SETCUEBANNER", Target::Combo, CB_SETCUEBANNER, 0, 1},
    {"CB_GETCUEBANNER", Target::Combo, CB_GETCUEBANNER, 1, 10},
    // The rebar's: a band, the bar or a rectangle read or written through the pointer.
    {"RB_INSERTBANDA", Target::Rebar, RB_INSERTBANDA, 0, 1},
    {"RB_INSERTBANDW", Target::Rebar, RB_INSERTBANDW, 0, 1},
    {"RB_SETBANDINFOA", Target::Rebar, RB_SETBANDINFOA, 0, 1},
    {"RB_SETBANDINFOW", Target::Rebar, RB_SETBANDINFOW, 0, 1},
    {"RB_GETBANDINFOA", Target::Rebar, RB_GETBANDINFOA, 0, 1},
    {"RB_GETBANDINFOW", Target::Rebar, RB_GETBANDINFOW, 0, 1},
    {"the first rebar's RB_GETBANDINFO", Target::Rebar, WM_USER + 5, 0, 1},
    {"RB_GETBARINFO", Target::Rebar, RB_GETBARINFO, 0, 1},
    {"RB_SETBARINFO", Target::Rebar, RB_SETBARINFO, 0, 1},
    {"RB_HITTEST", Target::Rebar, RB_HITTEST, 0, 1},
    {"RB_GETRECT", Target::Rebar, RB_GETRECT, 0, 1},
    {"RB_SIZETORECT", Target::Rebar, RB_SIZETORECT, 0, 1},
    {"RB_GETBANDBORDERS", Target::Rebar, RB_GETBANDBORDERS, 0, 1},
    // Neither Wine's rebar answers these (Windows reads or writes margins, colours, an interface or a theme's
    // name through the pointer).
    {"RB_GETBANDMARGINS", Target::Rebar, RB_GETBANDMARGINS, 0, 1},
    {"RB_GETCOLORSCHEME", Target::Rebar, RB_GETCOLORSCHEME, 0, 1},
    {"RB_SETCOLORSCHEME", Target::Rebar, RB_SETCOLORSCHEME, 0, 1},
    {"RB_GETDROPTARGET", Target::Rebar, RB_GETDROPTARGET, 0, 1},
    {"RB_SETWINDOWTHEME", Target::Rebar, RB_SETWINDOWTHEME, 0, 1},
};

bool RefusedUnder(Refused refused, std::optional<Wine> wine) {
    switch (refused) {
        case Refused::Never: return false;
        case Refused::Always: return true;
        case Refused::ByWine10: return wine == Wine::V10;
    }
    return false;
}

// How many times the program that records what it dispatches
// (DispatchedMessages.h) took the message from its queue to dispatch.
LRESULT TimesDispatched(HWND form, DispatchedMessage asked) {
    COPYDATASTRUCT data{DispatchedMessage::Question, sizeof(asked), &asked};
    return tools::Query(form, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

// Which windows of the thread have the keyboard focus and the activation.
std::string FocusOf(HWND form) {
    const GUITHREADINFO thread = ThreadOf(form);
    const auto name = [](HWND window) {
        return window != nullptr ? testing::PrintToString(tools::ClassNameOf(window)) : std::string("none");
    };
    return "focus " + name(thread.hwndFocus) + ", active " + name(thread.hwndActive);
}

// Where each control is in the form, and whether the hidden IME window is
// shown: what the rows above changed for good.
std::string LayoutOf(HWND form, const MainWindowParts& parts, HWND ime) {
    std::string layout = IsWindowVisible(ime) ? "IME window shown;" : "";
    for (const HWND control : {parts.list, parts.frame, parts.rebar, parts.combo, parts.edit}) {
        const RECT rect = tools::RectInClientOf(control, form);
        layout += std::to_string(rect.left) + "," + std::to_string(rect.top) + "-" + std::to_string(rect.right) + "," +
                  std::to_string(rect.bottom) + ";";
    }
    return layout;
}

// Where the program handles the posted messages: its own message loop, or
// the loop of the box that reports an error of FormCreate, while the form is
// still hidden; and its own loop again, in the program that records what it
// dispatches.
struct MessageLoop {
    const char* name;
    const char* builtPath;
    bool errorBox;
    bool recordsDispatch;
};

void PrintTo(const MessageLoop& loop, std::ostream* out) { *out << loop.name; }

class PostedHarmfulMessage : public testing::TestWithParam<MessageLoop> {};

TEST_P(PostedHarmfulMessage, IsDiscardedAndTheProgramGoesOn) {
    ProgramUnderTest program(ProgramUnderTest::WindowsPath(GetParam().builtPath), {}, ProgramUnderTest::Start::Running);
    const HWND box = GetParam().errorBox ? program.WaitForVisibleWindow(L"#32770") : nullptr;
    const HWND form = box != nullptr ? WindowOfThread(GetWindowThreadProcessId(box, nullptr), L"TForm1")
                                     : program.WaitForMainWindow();
    ASSERT_NE(form, nullptr);
    if (box == nullptr) program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    // The system's IME support makes it once a window of the thread is active.
    HWND comApartment = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            comApartment = WindowOfThread(GetWindowThreadProcessId(form, nullptr), L"OleMainThreadWndClass");
            return comApartment != nullptr;
        },
        "COM's apartment window in the program's thread"));

    const HWND ime = WindowOfThread(GetWindowThreadProcessId(form, nullptr), L"IME");
    ASSERT_NE(ime, nullptr);
    ASSERT_FALSE(IsWindowVisible(ime));
    const std::string layout = LayoutOf(form, parts, ime);
    const std::string focus = FocusOf(form);

    const auto windowOf = [&](Target target) {
        switch (target) {
            case Target::Ime: return ime;
            case Target::Form: return form;
            case Target::List: return parts.list;
            case Target::Rebar: return parts.rebar;
            case Target::Combo: return parts.combo;
            case Target::Edit: return parts.edit;
            case Target::ComApartment: return comApartment;
        }
        return HWND{};
    };
    if (GetParam().recordsDispatch) {
        // What the filter lets through, the record counts.
        const DispatchedMessage harmless{form, WM_APP, 1, 2};
        ASSERT_TRUE(PostMessageW(form, harmless.message, harmless.wParam, harmless.lParam));
        ASSERT_TRUE(HandledSoFar(program, parts.list));
        ASSERT_EQ(TimesDispatched(form, harmless), 1) << "the program records no dispatched message";
    }
    const std::optional<Wine> wine = RunningWine();
    for (const HarmfulMessage& posted : HarmfulMessages) {
        const HWND window = windowOf(posted.target);
        const BOOL accepted = PostMessageW(window, posted.message, posted.wParam, posted.lParam);
        const DWORD error = GetLastError();
        if (RefusedUnder(posted.refused, wine)) {
            ASSERT_FALSE(accepted) << posted.name << " was posted under " << RunningWineName();
            ASSERT_EQ(error, static_cast<DWORD>(ERROR_MESSAGE_SYNC_ONLY)) << posted.name;
            continue;
        }
        ASSERT_TRUE(accepted) << posted.name << ": error " << error;
        if (posted.use != nullptr) {
            ASSERT_TRUE(posted.use(parts)) << "after " << posted.name;
        }
        ASSERT_TRUE(HandledSoFar(program, parts.list)) << "after " << posted.name;
        if (GetParam().recordsDispatch) {
            EXPECT_EQ(TimesDispatched(form, {window, posted.message, posted.wParam, posted.lParam}), 0)
                << posted.name << " was dispatched";
        }
    }
    EXPECT_EQ(FocusOf(form), focus);
    if (box != nullptr) {
        ASSERT_TRUE(PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0));
        // The box may still be visible a moment after it was dismissed.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) && IsWindowVisible(form); },
                              "the form to show once the error box is dismissed"));
        ASSERT_EQ(program.WaitForMainWindow(), form);
        program.WaitUntilIdle();
    }

    EXPECT_EQ(LayoutOf(form, parts, ime), layout);
    ExpectWorkingAndClosingWithCodeZero(program, form, parts.list);
}

INSTANTIATE_TEST_SUITE_P(Loops, PostedHarmfulMessage,
                         testing::Values(MessageLoop{"ProgramLoop", COOLFOCUS_EXE, false, false},
                                         MessageLoop{"ErrorBoxLoop", VARIANT_FormCreateThrows, true, false},
                                         MessageLoop{"ProgramLoopRecorded", VARIANT_RecordingDispatch, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
