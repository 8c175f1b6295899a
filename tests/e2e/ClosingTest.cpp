/*
 * Starts the program anew for each close request, makes the request from outside, and expects the
 * process to end by itself with code 0. The parameter says how to ask and whether the program may
 * settle first. The requests range from a plain WM_CLOSE to ones that arrive right after the
 * window shows, among pending paints or while a menu runs its own message loop.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MainWindowParts.h"
#include "ProgramUnderTest.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// Alt+F4 typed on the keyboard: the input goes to the foreground window, so
// the form must be it. Under a window manager that takes a trip through the
// X server.
void PressAltF4(HWND form) {
    SetForegroundWindow(form);
    ASSERT_TRUE(WaitUntil([form] { return GetForegroundWindow() == form; }, "the form to be the foreground window"));
    INPUT keys[4]{};
    // Alt goes down first and up last, so that F4 is pressed while it is held.
    const WORD sequence[][2] = {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
    for (size_t i = 0; i < std::size(keys); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i][0];
        keys[i].ki.dwFlags = sequence[i][1];
    }
    // SendInput returns how many events it inserted, which is less than 4 if input is blocked.
    ASSERT_EQ(SendInput(std::size(keys), keys, sizeof(INPUT)), std::size(keys)) << "SendInput failed";
}

// The close request arrives between paints: every child repainted, then
// WM_CLOSE queued behind more paint requests.
void CloseWhilePainting(const ProgramUnderTest& program, HWND form) {
    // Without RDW_UPDATENOW these calls only mark areas as invalid, so the painting is left to the
    // program's own message loop.
    for (int i = 0; i < 20; ++i)
        RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    program.Close();
    for (int i = 0; i < 20; ++i) RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Right-clicked, the edit part opens its context menu, whose own message
// loop runs until the menu closes. Returns once the menu shows.
void OpenTheEditsContextMenu(const ProgramUnderTest& program, HWND form) {
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    // Coordinates of -1, -1 are how Windows marks a menu asked for from the keyboard, so no
    // pointer position is needed.
    ASSERT_TRUE(PostMessageW(parts.edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(parts.edit), MAKELPARAM(-1, -1)))
        << "cannot post WM_CONTEXTMENU: error " << GetLastError();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // An open menu is a top-level window of the system's class #32768.
            for (const HWND window : tools::TopLevelWindowsOf(program.ProcessId()))
                if (tools::HasClass(window, L"#32768") && IsWindowVisible(window)) return true;
            return false;
        },
        "the edit part's context menu to show"));
}

struct CloseRequest {
    const char* name;
    bool afterStartSettles;
    // A plain function pointer, so the lambdas passed below cannot capture anything.
    void (*close)(const ProgramUnderTest& program, HWND form);
};

void PrintTo(const CloseRequest& request, std::ostream* out) { *out << request.name; }

class ClosingTest : public testing::TestWithParam<CloseRequest> {};

TEST_P(ClosingTest, EndsTheProcessWithCodeZero) {
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    if (GetParam().afterStartSettles) program.WaitUntilIdle();

    // A fatal assertion inside the request returns only from that function, so it is checked here
    // before the wait for the exit.
    ASSERT_NO_FATAL_FAILURE(GetParam().close(program, form));

    const auto exitCode = program.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "still running 10 s after the close request";
    EXPECT_EQ(*exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ClosingTest,
    testing::Values(CloseRequest{"WmClose", true, [](const ProgramUnderTest& program, HWND) { program.Close(); }},
                    CloseRequest{"AltF4", true, [](const ProgramUnderTest&, HWND form) { PressAltF4(form); }},
                    CloseRequest{"WmCloseAsSoonAsShown", false,
                                 [](const ProgramUnderTest& program, HWND) { program.Close(); }},
                    CloseRequest{"WmCloseWhilePainting", true, CloseWhilePainting},
                    CloseRequest{"WmCloseWithAContextMenuOpen", true,
                                 [](const ProgramUnderTest& program, HWND form) {
                                     // If the menu never opens, the case stops here rather than
                                     // pass on an ordinary close.
                                     ASSERT_NO_FATAL_FAILURE(OpenTheEditsContextMenu(program, form));
                                     program.Close();
                                 }},
                    CloseRequest{"SystemMenuCloseWithAContextMenuOpen", true,
                                 [](const ProgramUnderTest& program, HWND form) {
                                     ASSERT_NO_FATAL_FAILURE(OpenTheEditsContextMenu(program, form));
                                     // Posted, not sent, so the test does not wait for the form to
                                     // handle it while the menu is open.
                                     ASSERT_TRUE(PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
