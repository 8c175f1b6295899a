/*
 * Keeps a control's place, parent, visibility and font, and reads them from a description. The
 * explicit bounds are those asked for, while bounds_ is where the control was last placed; an
 * alignment may make them differ. Changes to bounds, alignment or scale meet in PlaceAligned, and
 * the parent's AlignControls has the last word on an aligned control.
 */
#include "Control.h"

#include <stdexcept>

#include "ReadContext.h"
#include "WinControl.h"

namespace ui::win {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TControl, core::TComponent)

TControl::TControl(core::TComponent* owner) : core::TComponent(owner) {}

TControl::~TControl() {
    if (parent_ != nullptr) parent_->RemoveControl(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetExplicitBounds({left, top, left + width, top + height});
    PlaceAligned(explicit_);
    if (align_ != TAlign::alNone && parent_ != nullptr) parent_->AlignControls();
}

// Records the bounds without moving the control. The unscaled copy lets ScaleTo start from the
// design values each time, not from the result of the last scaling.
void TControl::SetExplicitBounds(const RECT& bounds) {
    explicit_ = bounds;
    designExplicit_ = scale_.Unapply(bounds);
}

void TControl::PlaceAligned(const RECT& bounds) {
    // BoundsChanged runs only on a real change, so placing a control where it already is costs
    // nothing.
    if (EqualRect(&bounds, &bounds_)) return;
    bounds_ = bounds;
    BoundsChanged();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (align_ == TAlign::alNone)
        PlaceAligned(explicit_);
    else if (parent_ != nullptr)
        parent_->AlignControls();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // A control inside itself would make every walk up the parents endless.
    if (parent != nullptr && parent->IsWithin(*this))
        throw std::invalid_argument(
            core::Excerpt(Name()) + " cannot be placed in " +
            (parent == this ? "itself" : core::Excerpt(parent->Name()) + ", which it contains"));
    if (parent_ != nullptr) parent_->RemoveControl(*this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->InsertControl(*this);
}

// Starts at the control itself, so a control counts as within itself and SetParent also refuses a
// control as its own parent.
bool TControl::IsWithin(const TControl& container) const {
    for (const TControl* control = this; control != nullptr; control = control->Parent())
        if (control == &container) return true;
    return false;
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
}

// Follows parents up to the first control with a font of its own, or to one without a parent.
const TFont& TControl::EffectiveFont() const {
    return parentFont_ && parent_ != nullptr ? parent_->EffectiveFont() : font_;
}

void TControl::ScaleTo(const TScale& scale) {
    scale_ = scale;
    explicit_ = scale_.Apply(designExplicit_);
    PlaceAligned(explicit_);  // an aligned control's parent places it again once all are scaled
    font_.ScaleTo(scale_);
}

void TControl::ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) {
    // Both are lambdas so that the value is read as a number only in the branch that needs one.
    const auto coordinate = [&] { return context.Integer(property, -MaxCoordinate, MaxCoordinate); };
    const auto extent = [&] { return context.Integer(property, 0, MaxCoordinate); };
    // Each stored bound changes one of the explicit ones: an alignment may have moved the others.
    const RECT& e = explicit_;
    if (name == "Left") {
        SetBounds(coordinate(), e.top, e.right - e.left, e.bottom - e.top);
    } else if (name == "Top") {
        SetBounds(e.left, coordinate(), e.right - e.left, e.bottom - e.top);
    } else if (name == "Width") {
        SetBounds(e.left, e.top, extent(), e.bottom - e.top);
    } else if (name == "Height") {
        SetBounds(e.left, e.top, e.right - e.left, extent());
    } else if (name == "ExplicitLeft") {
        RECT bounds = explicit_;
        // Moves both edges, keeping the width: with left 10 and right 110, a stored 30 shifts by
        // 20 to 30 and 130. The control itself stays where it is.
        OffsetRect(&bounds, coordinate() - bounds.left, 0);
        SetExplicitBounds(bounds);
    } else if (name == "ExplicitTop") {
        RECT bounds = explicit_;
        OffsetRect(&bounds, 0, coordinate() - bounds.top);
        SetExplicitBounds(bounds);
    } else if (name == "ExplicitWidth") {
        SetExplicitBounds({explicit_.left, explicit_.top, explicit_.left + extent(), explicit_.bottom});
    } else if (name == "ExplicitHeight") {
        SetExplicitBounds({explicit_.left, explicit_.top, explicit_.right, explicit_.top + extent()});
    } else if (name == "Align") {
        SetAlign(context.Choice<TAlign>(property, {{"alNone", TAlign::alNone}, {"alTop", TAlign::alTop}}));
    } else if (name == "Visible") {
        SetVisible(context.Boolean(property));
    } else if (name == "TabOrder") {
        tabOrder_ = context.Integer(property, 0, MaxCoordinate);
    } else if (name.substr(0, 5) == "Font.") {
        // Copied before parentFont_ is cleared, as EffectiveFont would then return font_ itself.
        // Later font properties find the flag cleared and keep what earlier ones set.
        if (parentFont_) font_.Assign(EffectiveFont());  // a stored font property starts from the inherited font
        parentFont_ = false;
        font_.ReadProperty(name.substr(5), property, context);
    } else {
        core::TComponent::ReadProperty(name, property, context);
    }
}

}  // namespace ui::win
