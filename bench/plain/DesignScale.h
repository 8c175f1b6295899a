#pragma once
/* Sizes are designed at 96 pixels per inch and scaled to the screen's. */

#include <windows.h>

enum { DesignDpi = 96 };

static inline int ScreenDpi(void) {
    const HDC screen = GetDC(NULL);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi > 0 ? dpi : DesignDpi;
}

static inline int Scaled(int designPixels, int dpi) { return MulDiv(designPixels, dpi, DesignDpi); }
