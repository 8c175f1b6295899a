#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace ui::win {

// What CreateWindowEx gets for a control. A control either uses a class the
// system registered (LISTBOX, COMBOBOX, ReBarWindow32) and is subclassed, or
// a class of our own, registered under the component's class name.
struct TCreateParams {
    std::wstring className;
    bool systemClass = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HWND parent = nullptr;

    // The name comes in whole and is moved, never assigned from a pointer:
    // with GCC 14 that assignment calls the run-time's compiled std::wstring,
    // and all of it (30 KiB) comes into the executable.
    void UseSystemClass(std::wstring name) {
        className = std::move(name);
        systemClass = true;
    }
};

}  // namespace ui::win
