#pragma once
// Sizes are designed at 96 pixels per inch and scaled to the screen's.

#include <windows.h>

namespace baseline {

class DesignScale {
public:
    static DesignScale OfScreen() {
        const HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return DesignScale(dpi > 0 ? dpi : DesignDpi);
    }

    int Dpi() const { return dpi_; }
    int operator()(int designPixels) const { return MulDiv(designPixels, dpi_, DesignDpi); }

private:
    static constexpr int DesignDpi = 96;
    explicit DesignScale(int dpi) : dpi_(dpi) {}
    int dpi_;
};

}  // namespace baseline
