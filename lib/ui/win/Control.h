#pragma once
// A visible component placed in a parent: bounds, alignment, visibility,
// tab order and font. Bounds are pixels; a description stores them at its
// own DPI and the form scales them to the monitor's.

#include <windows.h>

#include "Align.h"
#include "Component.h"
#include "Font.h"
#include "Scale.h"

namespace ui::win {

// The largest coordinate or extent a description may store: the system's
// window coordinates are 16-bit in messages.
constexpr int MaxCoordinate = 32767;

class TWinControl;

class TControl : public core::TComponent {
    UI_DECLARE_CLASS()
public:
    explicit TControl(core::TComponent* owner);
    ~TControl() override;

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.right - bounds_.left; }
    int Height() const { return bounds_.bottom - bounds_.top; }
    void SetBounds(int left, int top, int width, int height);
    // The bounds kept while an alignment places the control, restored when it is undone.
    RECT ExplicitBounds() const { return explicit_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TWinControl* Parent() const { return parent_; }
    // Throws std::invalid_argument for a parent that is this control or inside it.
    virtual void SetParent(TWinControl* parent);
    // Whether this control is `container` or lies inside it: the walk up the
    // parents that keeps a control from ending up inside itself.
    bool IsWithin(const TControl& container) const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    int TabOrder() const { return tabOrder_; }

    // The font the control draws with: its own, or its parent's while ParentFont is set.
    const TFont& EffectiveFont() const;
    bool ParentFont() const { return parentFont_; }

    // Shows the control at another DPI: bounds and the control's own font
    // follow from their stored values.
    virtual void ScaleTo(const TScale& scale);
    const TScale& Scale() const { return scale_; }

    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

protected:
    void SetParentFont(bool parentFont) { parentFont_ = parentFont; }
    // The window's visibility changed by other means than SetVisible.
    void SetVisibleSilently(bool visible) { visible_ = visible; }
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void FontChanged() {}

private:
    friend class TWinControl;
    void SetExplicitBounds(const RECT& bounds);
    void PlaceAligned(const RECT& bounds);                            // alignment's own placement: explicit bounds stay
    void TrackWindowBounds(const RECT& bounds) { bounds_ = bounds; }  // the window moved itself

    RECT bounds_{0, 0, 0, 0};
    RECT explicit_{0, 0, 0, 0};
    RECT designExplicit_{0, 0, 0, 0};  // explicit_ at the stored DPI
    TScale scale_;
    TAlign align_ = TAlign::alNone;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    int tabOrder_ = -1;
    TFont font_{[this] { FontChanged(); }};
    bool parentFont_ = true;
};

}  // namespace ui::win
