#pragma once
// A form's client size: stored at the DPI of its description
// (PixelsPerInch) and shown at the form's scale. The size shown always
// follows from the stored one, so that a return to the stored DPI gives it
// back exactly.

#include <windows.h>

#include "Scale.h"

namespace ui::win {

class TDpiClientSize {
public:
    // The DPI the stored size is given at. It applies from the next ShowAt:
    // a description may store it after the size.
    void SetDesignDpi(int dpi) { designDpi_ = dpi; }

    // A width or height given at the scale shown.
    void SetWidth(int width, const TScale& shown) { width_.Set(width, shown); }
    void SetHeight(int height, const TScale& shown) { height_.Set(height, shown); }
    // The size shown: the stored size as it is until the first ShowAt.
    SIZE Size() const { return {width_.Value(), height_.Value()}; }

    // Shows the size at `dpi`. Returns the scale from the stored DPI to it,
    // which the form keeps (TControl::Scale) and every other stored size of
    // the form follows.
    TScale ShowAt(int dpi);

private:
    TScaledLength width_{0};
    TScaledLength height_{0};
    int designDpi_ = DefaultScreenDpi;
};

}  // namespace ui::win
