#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "MainWindowParts.h"
#include "ProgramUnderTest.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// Alt+F4 typed on the keyboard: the input goes to the foreground window, so
// the form must be it.
void PressAltF4(HWND form) {
    SetForegroundWindow(form);
    if (GetForegroundWindow() != form) throw std::runtime_error("the form is not the foreground window");
    INPUT keys[4]{};
    const WORD sequence[][2] = {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
    for (size_t i = 0; i < std::size(keys); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i][0];
        keys[i].ki.dwFlags = sequence[i][1];
    }
    if (SendInput(std::size(keys), keys, sizeof(INPUT)) != std::size(keys))
        throw std::runtime_error("SendInput failed");
}

// The close request arrives between paints: every child repainted, then
// WM_CLOSE queued behind more paint requests.
void CloseWhilePainting(const ProgramUnderTest& program, HWND form) {
    for (int i = 0; i < 20; ++i)
        RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    program.Close();
    for (int i = 0; i < 20; ++i) RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Right-clicked, the edit part opens its context menu, whose own message
// loop runs until the menu closes. Returns once the menu shows.
void OpenTheEditsContextMenu(const ProgramUnderTest& program, HWND form) {
    const MainWindowParts parts(form);
    if (!parts.AllFound()) throw std::runtime_error(parts.AllFound().message());
    if (!PostMessageW(parts.edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(parts.edit), MAKELPARAM(-1, -1)))
        throw std::runtime_error("cannot post WM_CONTEXTMENU: error " + std::to_string(GetLastError()));
    const bool shown = WaitUntil([&] {
        for (const HWND window : tools::TopLevelWindowsOf(program.ProcessId()))
            if (tools::HasClass(window, L"#32768") && IsWindowVisible(window)) return true;
        return false;
    });
    if (!shown) throw std::runtime_error("the edit part's context menu did not open");
}

struct CloseRequest {
    const char* name;
    bool afterStartSettles;
    void (*close)(const ProgramUnderTest& program, HWND form);
};

void PrintTo(const CloseRequest& request, std::ostream* out) { *out << request.name; }

class ClosingTest : public testing::TestWithParam<CloseRequest> {};

TEST_P(ClosingTest, EndsTheProcessWithCodeZero) {
    ProgramUnderTest program;
    const HWND form = program.WaitForMainWindow();
    if (GetParam().afterStartSettles) program.WaitUntilIdle();

    GetParam().close(program, form);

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
                                     OpenTheEditsContextMenu(program, form);
                                     program.Close();
                                 }},
                    CloseRequest{"SystemMenuCloseWithAContextMenuOpen", true,
                                 [](const ProgramUnderTest& program, HWND form) {
                                     OpenTheEditsContextMenu(program, form);
                                     PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
