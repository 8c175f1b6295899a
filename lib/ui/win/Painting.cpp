/*
 * Fills a window's client area with a solid brush made for the call and deleted after it.
 */
#include "Painting.h"

namespace ui::win {

void FillClientArea(HWND window, HDC dc, TColor color) {
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH brush = CreateSolidBrush(ColorToRGB(color));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

}  // namespace ui::win
