// Any process can post any message to the program's windows. Each row is a
// message that, posted from outside, once did harm: it made the program call
// an address, read or write through a bad pointer, hang, or erase its log,
// or it changed for good what the user sees or can reach.
// HostileMessageTest finds such messages by posting every number, for many
// minutes; this test posts the ones found, in a few seconds, in the
// program's message loop and in an error box's.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <ostream>
#include <string>

#include "ForeignAddresses.h"
#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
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

struct HarmfulMessage {
    const char* name;
    Target target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // What makes the program use what the message set.
    testing::AssertionResult (*use)(const MainWindowParts& parts) = nullptr;
};

// Each with what it did when the program took it as the system's.
const HarmfulMessage HarmfulMessages[] = {
    // DispatchMessage called the timer's procedure: ExitProcess, with a window handle as the exit code.
    {"WM_TIMER naming a procedure", Target::Form, WM_TIMER, 1, AddressOfExitProcess()},
    {"WM_SYSTIMER naming a procedure", Target::Form, SystemTimerMessage, 1, AddressOfExitProcess()},
    // The edit part wrote the caret's position through the pointer.
    {"WM_IME_REQUEST IMR_QUERYCHARPOSITION", Target::Edit, WM_IME_REQUEST, IMR_QUERYCHARPOSITION, 1},
    // COM ran a call from a null pointer.
    {"WM_USER to COM's apartment window", Target::ComApartment, WM_USER, 0, 0},
    // The combo box disabled its edit part for real, which lost the focus.
    {"WM_ENABLE 0", Target::Combo, WM_ENABLE, 0, 0},
    // A left margin of 0x9000, negative as a 16-bit number: Wine's edit looped for ever placing the caret.
    {"EM_SETMARGINS 0x9000", Target::Edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(0x9000, 0), TypeInTheEdit},
    // The list box freed its lines for good.
    {"WM_DESTROY", Target::List, WM_DESTROY, 0, 0},
    // The rebar read or wrote a band or a rectangle through the pointer.
    {"RB_INSERTBANDW", Target::Rebar, RB_INSERTBANDW, 0, 1},
    {"RB_SETBANDINFOW", Target::Rebar, RB_SETBANDINFOW, 0, 1},
    {"RB_GETBANDINFOW", Target::Rebar, RB_GETBANDINFOW, 0, 1},
    {"RB_GETBARINFO", Target::Rebar, RB_GETBARINFO, 0, 1},
    {"RB_GETRECT", Target::Rebar, RB_GETRECT, 0, 1},
    {"RB_HITTEST", Target::Rebar, RB_HITTEST, 0, 1},
    // A hidden window counted as shown: the IME's, the application window.
    {"WM_SETREDRAW 1", Target::Ime, WM_SETREDRAW, 1, 0},
    // A double click on a caption the log has not: the log maximized over the form.
    {"WM_NCLBUTTONDBLCLK HTCAPTION", Target::List, WM_NCLBUTTONDBLCLK, HTCAPTION, 0},
    // The edit part squashed to no height, and resized to the system font.
    {"CB_SETITEMHEIGHT -1", Target::Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 1},
    {"WM_SETFONT", Target::Combo, WM_SETFONT, 0, 1},
    // A hidden window (COM's, the application's) took the activation and the focus: what the user typed went nowhere.
    {"WM_ACTIVATE WA_ACTIVE", Target::ComApartment, WM_ACTIVATE, WA_ACTIVE, 0},
};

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
// still hidden.
struct MessageLoop {
    const char* name;
    const char* builtPath;
    bool errorBox;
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
    for (const HarmfulMessage& posted : HarmfulMessages) {
        ASSERT_TRUE(PostMessageW(windowOf(posted.target), posted.message, posted.wParam, posted.lParam))
            << posted.name << ": error " << GetLastError();
        if (posted.use != nullptr) {
            ASSERT_TRUE(posted.use(parts)) << "after " << posted.name;
        }
        ASSERT_TRUE(HandledSoFar(program, parts.list)) << "after " << posted.name;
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
                         testing::Values(MessageLoop{"ProgramLoop", COOLFOCUS_EXE, false},
                                         MessageLoop{"ErrorBoxLoop", VARIANT_FormCreateThrows, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
