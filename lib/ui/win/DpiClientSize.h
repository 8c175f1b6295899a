#pragma once
// A form's client size: stored at the DPI of its description
// (PixelsPerInch), shown at the DPI of the monitor its window is on, and the
// window size that gives a client area of that size there. The size shown
// always follows from the stored one, so that a return to the stored DPI
// gives it back exactly.

#include <windows.h>

#include "Scale.h"

namespace ui::win {

class TDpiClientSize {
public:
    // The DPI the stored size is given at. It applies from the next ShowAt:
    // a description may store it after the size.
    void SetDesignDpi(int dpi) { designDpi_ = dpi; }

    // A width or height given at the DPI shown.
    void SetWidth(int width) { width_.Set(width, shown_); }
    void SetHeight(int height) { height_.Set(height, shown_); }
    SIZE Size() const { return {width_.Value(), height_.Value()}; }

    // The DPI shown: the stored size as it is until the first ShowAt.
    int Dpi() const { return shown_.dpi; }
    // Shows the size at `dpi`. Returns the scale from the stored DPI to it,
    // the one that every other stored size of the form follows.
    TScale ShowAt(int dpi);

    // The size of a window of these styles whose client area has the size shown, at the DPI shown.
    SIZE WindowSize(DWORD style, DWORD exStyle) const;

private:
    TScaledLength width_{0};
    TScaledLength height_{0};
    int designDpi_ = DesignDpi;
    TScale shown_;
};

}  // namespace ui::win
