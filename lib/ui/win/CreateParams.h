#pragma once

#include <windows.h>

#include <string>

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
};

}  // namespace ui::win
