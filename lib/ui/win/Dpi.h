#pragma once
// Per-monitor DPI queries that exist only on newer Windows releases. They are
// looked up at run time so the executable still starts on Vista.

#include <windows.h>

namespace ui::win {

// The DPI of a screen at the system's default scale (100 %): a control's
// until it is shown, and a description's when it stores no PixelsPerInch.
constexpr int DefaultScreenDpi = 96;

#ifndef WM_DPICHANGED
constexpr UINT WM_DPICHANGED = 0x02E0;  // newer than the headers' Windows version
#endif

// The DPI of the monitor the window is on (the system DPI where the system cannot tell).
UINT DpiForWindow(HWND window);
// The DPI of the primary monitor, where a window with no place of its own opens.
UINT SystemDpi();

// The window size that gives `client` a client area of that size at `dpi`.
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace ui::win
