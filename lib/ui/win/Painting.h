#pragma once
// Painting a window in a colour of Color.h.

#include <windows.h>

#include "Color.h"

namespace ui::win {

// Paints a window's whole client area in one colour (WM_ERASEBKGND).
void FillClientArea(HWND window, HDC dc, TColor color);

}  // namespace ui::win
