/*
 * Registers a window class under its name on the first request; later requests for that name find
 * it and return.
 */
#include "WindowClass.h"

#include "OSError.h"
#include "Utf16.h"

namespace ui::win {

void RegisterWindowClass(const std::wstring& name, WNDPROC procedure, bool topLevel) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // A class found here keeps its first procedure and icon, whatever this call passes.
    if (GetClassInfoExW(instance, name.c_str(), &windowClass)) return;
    // The query was given this structure to fill, so it starts from zero again.
    windowClass = WNDCLASSEXW{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    if (topLevel) windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = name.c_str();
    if (RegisterClassExW(&windowClass) == 0) throw EOSError("RegisterClassEx " + Narrow(name));
}

}  // namespace ui::win
