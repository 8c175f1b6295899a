#pragma once
// Sizes are stored at the description's DPI and shown at the monitor's. A
// scaled length keeps its stored value, so that every rescale starts from
// it and a return to the stored DPI gives the stored sizes back exactly.

#include <windows.h>

#include "Dpi.h"

namespace ui::win {

struct TScale {
    int dpi = DefaultScreenDpi;        // shown at
    int designDpi = DefaultScreenDpi;  // stored at

    int Apply(int value) const { return MulDiv(value, dpi, designDpi); }
    int Unapply(int value) const { return MulDiv(value, designDpi, dpi); }
    // Position and extent each scale on their own, so that a width keeps its scaled length.
    RECT Apply(const RECT& r) const {
        const LONG left = Apply(r.left), top = Apply(r.top);
        return {left, top, left + Apply(r.right - r.left), top + Apply(r.bottom - r.top)};
    }
    RECT Unapply(const RECT& r) const {
        const LONG left = Unapply(r.left), top = Unapply(r.top);
        return {left, top, left + Unapply(r.right - r.left), top + Unapply(r.bottom - r.top)};
    }
};

class TScaledLength {
public:
    explicit TScaledLength(int design) : design_(design), value_(design) {}

    int Value() const { return value_; }
    // A value given at the current scale.
    void Set(int value, const TScale& scale) {
        value_ = value;
        design_ = scale.Unapply(value);
    }
    void Rescale(const TScale& scale) { value_ = scale.Apply(design_); }

private:
    int design_;
    int value_;
};

}  // namespace ui::win
