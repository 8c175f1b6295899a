// Prints the event log of the running program, one line of its list box per
// line of output. With --geometry, first prints the window's place on the
// screen as WIDTHxHEIGHT+X+Y; with --close, then asks the program to close.
// Exit codes: 0 done, 1 no such window or it did not answer, 2 bad usage.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "Utf16.h"
#include "WindowQueries.h"

int main(int argc, char** argv) {
    bool geometry = false;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--geometry") == 0) {
            geometry = true;
        } else if (std::strcmp(argv[i], "--close") == 0) {
            close = true;
        } else {
            std::fputs("usage: read_log [--geometry] [--close]\n", stderr);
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
    if (close && !PostMessageW(form, WM_CLOSE, 0, 0)) {
        std::fprintf(stderr, "read_log: cannot close the window: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
