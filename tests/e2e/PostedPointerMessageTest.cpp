// Any process can post any message to the program's windows. A message whose
// parameter is a pointer, posted with a null or unreadable one, must neither
// end the program nor change what it shows. HostileMessageTest posts every
// number, for many minutes; this test posts the known pointer messages in a
// few seconds, in the program's loop and in an error box's.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "Dpi.h"
#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "ProgramSurvived.h"
#include "ProgramUnderTest.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

constexpr UINT RebarGetBandInfoOld = WM_USER + 5;  // the first rebar's RB_GETBANDINFO, still answered

// A double click makes the edit part break its text into words, with the
// word-break procedure it was given.
void DoubleClickInTheEdit(const MainWindowParts& parts) {
    PostMessageW(parts.edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
}

struct PointerMessage {
    const char* name;
    UINT message;
    // What makes the program use what the message set.
    void (*use)(const MainWindowParts& parts) = nullptr;
};

// Each message the system only ever sends, with a pointer the library or the
// window's class reads or writes.
constexpr PointerMessage PointerMessages[] = {
    {"WM_NCCREATE", WM_NCCREATE},
    {"WM_WINDOWPOSCHANGED", WM_WINDOWPOSCHANGED},
    {"WM_NOTIFY", WM_NOTIFY},
    {"WM_DPICHANGED", ui::win::WM_DPICHANGED},
    {"WM_GETTITLEBARINFOEX", WM_GETTITLEBARINFOEX},
    {"CB_GETCOMBOBOXINFO", CB_GETCOMBOBOXINFO},
    {"EM_SETWORDBREAKPROC", EM_SETWORDBREAKPROC, DoubleClickInTheEdit},
    {"EM_SETCUEBANNER", EM_SETCUEBANNER},
    {"EM_GETCUEBANNER", EM_GETCUEBANNER},
    {"EM_SHOWBALLOONTIP", EM_SHOWBALLOONTIP},
    {"CB_SETCUEBANNER", CB_SETCUEBANNER},
    {"CB_GETCUEBANNER", CB_GETCUEBANNER},
    {"RB_INSERTBANDA", RB_INSERTBANDA},
    {"RB_INSERTBANDW", RB_INSERTBANDW},
    {"RB_SETBANDINFOA", RB_SETBANDINFOA},
    {"RB_SETBANDINFOW", RB_SETBANDINFOW},
    {"RB_GETBANDINFOA", RB_GETBANDINFOA},
    {"RB_GETBANDINFOW", RB_GETBANDINFOW},
    {"RebarGetBandInfoOld", RebarGetBandInfoOld},
    {"RB_GETBARINFO", RB_GETBARINFO},
    {"RB_SETBARINFO", RB_SETBARINFO},
    {"RB_HITTEST", RB_HITTEST},
    {"RB_GETRECT", RB_GETRECT},
    {"RB_SIZETORECT", RB_SIZETORECT},
    {"RB_GETBANDBORDERS", RB_GETBANDBORDERS},
    {"RB_GETBANDMARGINS", RB_GETBANDMARGINS},
    {"RB_GETCOLORSCHEME", RB_GETCOLORSCHEME},
    {"RB_SETCOLORSCHEME", RB_SETCOLORSCHEME},
    {"RB_GETDROPTARGET", RB_GETDROPTARGET},
    {"RB_SETWINDOWTHEME", RB_SETWINDOWTHEME},
};

// An index or a flag in one parameter, a null or unreadable pointer in the other.
constexpr std::pair<WPARAM, LPARAM> Parameters[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// Where the program handles the posted messages: its own message loop, or
// the loop of the box that reports an error of FormCreate, while the form is
// still hidden.
struct MessageLoop {
    const char* name;
    const char* builtPath;
    bool errorBox;
};

void PrintTo(const MessageLoop& loop, std::ostream* out) { *out << loop.name; }

HWND WindowOfClass(const ProgramUnderTest& program, std::wstring_view className) {
    for (const HWND window : tools::TopLevelWindowsOf(program.ProcessId()))
        if (tools::HasClass(window, className)) return window;
    return nullptr;
}

class PostedPointerMessage : public testing::TestWithParam<MessageLoop> {};

TEST_P(PostedPointerMessage, IsDiscardedByEveryWindowAndTheProgramGoesOn) {
    ProgramUnderTest program(ProgramUnderTest::WindowsPath(GetParam().builtPath), {}, ProgramUnderTest::Start::Running);
    const HWND box = GetParam().errorBox ? program.WaitForVisibleWindow(L"#32770") : nullptr;
    const HWND form = box != nullptr ? WindowOfClass(program, L"TForm1") : program.WaitForMainWindow();
    ASSERT_NE(form, nullptr);
    if (box == nullptr) program.WaitUntilIdle();
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());

    for (const PointerMessage& posted : PointerMessages) {
        for (const HWND window : {form, parts.list, parts.frame, parts.rebar, parts.combo, parts.edit}) {
            for (const auto& [wParam, lParam] : Parameters) {
                // The system refuses to post some itself.
                if (!PostMessageW(window, posted.message, wParam, lParam)) {
                    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MESSAGE_SYNC_ONLY)) << posted.name;
                }
            }
        }
        if (posted.use != nullptr) posted.use(parts);
        ASSERT_TRUE(HandledSoFar(program, parts.list)) << "after posting " << posted.name;
    }
    if (box != nullptr) {
        ASSERT_TRUE(PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0));
        // The box may still be visible a moment after it was dismissed.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) && IsWindowVisible(form); },
                              "the form to show once the error box is dismissed"));
        ASSERT_EQ(program.WaitForMainWindow(), form);
        program.WaitUntilIdle();
    }

    ExpectWorkingAndClosingWithCodeZero(program, form, parts.list);
}

INSTANTIATE_TEST_SUITE_P(Loops, PostedPointerMessage,
                         testing::Values(MessageLoop{"ProgramLoop", COOLFOCUS_EXE, false},
                                         MessageLoop{"ErrorBoxLoop", VARIANT_FormCreateThrows, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
