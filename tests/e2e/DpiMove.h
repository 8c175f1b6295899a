#pragma once
// A move of the running program's form to a monitor of another DPI, told
// from outside the process as the system tells it.

#include <windows.h>

namespace e2e {

// WM_DPICHANGED, which the headers leave out for the Windows version we build for.
constexpr UINT DpiChangedMessage = 0x02E0;

// Sends WM_DPICHANGED with the rectangle the system would suggest: the same
// frame around the client area the stored one (281 x 111) needs at `dpi`.
// Returns that rectangle.
RECT MoveToDpi(DWORD processId, HWND form, int dpi);

}  // namespace e2e
