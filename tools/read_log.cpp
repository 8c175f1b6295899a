// Prints the event log of the running program, one line of its list box per
// line of output. With --geometry, first prints the window's place on the
// screen as WIDTHxHEIGHT+X+Y; with --drawn, fails while the window or one
// inside it still has a part to paint; with --close, then asks the program
// to close.
// Exit codes: 0 done, 1 no such window or it did not answer, 2 bad usage,
// 3 not drawn yet.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "Utf16.h"
#include "WindowQueries.h"

namespace {

// A window with a part still to paint has an update region.
BOOL CALLBACK StopAtUndrawnChild(HWND child, LPARAM undrawn) noexcept {
    if (!GetUpdateRect(child, nullptr, FALSE)) return TRUE;
    *reinterpret_cast<bool*>(undrawn) = true;
    return FALSE;
}

// Whether the window and every window inside it have painted what they were asked to.
bool Drawn(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) return false;
    bool undrawn = false;
    EnumChildWindows(window, StopAtUndrawnChild, reinterpret_cast<LPARAM>(&undrawn));
    return !undrawn;
}

}  // namespace

int main(int argc, char** argv) {
    bool geometry = false;
    bool drawn = false;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--geometry") == 0) {
            geometry = true;
        } else if (std::strcmp(argv[i], "--drawn") == 0) {
            drawn = true;
        } else if (std::strcmp(argv[i], "--close") == 0) {
            close = true;
        } else {
            std::fputs("usage: read_log [--geometry] [--drawn] [--close]\n", stderr);
            return 2;
        }
    }
    const HWND form = FindWindowW(L"TForm1", L"Form1");
    if (form == nullptr) {
        std::fputs("read_log: no window \"Form1\" is open\n", stderr);
        return 1;
    }
    const HWND list = tools::ChildOfClass(form, L"LISTBOX");
    if (list == nullptr) {
        std::fputs("read_log: the window \"Form1\" has no list box\n", stderr);
        return 1;
    }
    if (RECT bounds; geometry && GetWindowRect(form, &bounds))
        std::printf("%ldx%ld+%ld+%ld\n", bounds.right - bounds.left, bounds.bottom - bounds.top, bounds.left,
                    bounds.top);
    try {
        for (const std::wstring& line : tools::ListBoxLines(list)) std::printf("%s\n", ui::win::Narrow(line).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "read_log: %s\n", error.what());
        return 1;
    }
    std::fflush(stdout);
    // Checked after the lines: reading them waited for the program's answers,
    // so what it painted before has reached the screen.
    if (drawn && !Drawn(form)) {
        std::fputs("read_log: the window \"Form1\" is not drawn yet\n", stderr);
        return 3;
    }
    if (close && !PostMessageW(form, WM_CLOSE, 0, 0)) {
        std::fprintf(stderr, "read_log: cannot close the window: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
