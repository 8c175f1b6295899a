#include "CoolBand.h"

#include <windows.h>

#include <stdexcept>

#include "CoolBar.h"
#include "ReadContext.h"
#include "WinControl.h"

namespace ui::win {

namespace {

// A band's image comes from the cool bar's image list, and there is none.
void RequireNoImage(const core::TPropertyNode& property, const core::TReadContext& context) {
    if (context.Integer(property) != -1)
        context.Fail(property,
                     "a band image needs an image list, which the cool bar does not have; only -1 is supported");
}

}  // namespace

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCoolBand, core::TCollectionItem)

TCoolBand::TCoolBand(TCoolBands& bands) : core::TCollectionItem(bands), bands_(bands) {}

void TCoolBand::SetControl(TWinControl* control) {
    if (control != nullptr) CheckCanCarry(*control);
    control_ = control;
    Changed();
}

// The cool bar re-parents a band's control into itself: the cool bar or a
// control that holds it would end up inside itself, and a control carried
// twice would be pulled from one band into the other.
void TCoolBand::CheckCanCarry(const TWinControl& control) const {
    const TCoolBar& coolBar = bands_.CoolBar();
    const std::string name = core::Excerpt(control.Name());
    if (coolBar.IsWithin(control)) {
        const char* relation = &control == &coolBar ? " is the band's own cool bar" : " holds the band's cool bar";
        throw std::invalid_argument(name + relation + " and cannot be carried by the band");
    }
    for (int i = 0; i < bands_.Count(); ++i)
        if (&bands_.Band(i) != this && bands_.Band(i).Control() == &control)
            throw std::invalid_argument(name + " is already the control of band " + std::to_string(i));
}

void TCoolBand::SetWidth(int width) {
    width_.Set(width, scale_);
    Changed();
}

void TCoolBand::SetMinHeight(int minHeight) {
    minHeight_.Set(minHeight, scale_);
    Changed();
}

void TCoolBand::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

void TCoolBand::ScaleTo(const TScale& scale) {
    scale_ = scale;
    width_.Rescale(scale_);
    minHeight_.Rescale(scale_);
}

void TCoolBand::ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) {
    if (name == "Control")
        context.Reference<TWinControl>(property, [this](TWinControl* control) { SetControl(control); });
    else if (name == "Width")
        SetWidth(context.Integer(property, 0, MaxCoordinate));
    else if (name == "MinHeight")
        SetMinHeight(context.Integer(property, 0, MaxCoordinate));
    else if (name == "ImageIndex")
        RequireNoImage(property, context);
    else if (name == "Visible")
        SetVisible(context.Boolean(property));
    else
        core::TCollectionItem::ReadProperty(name, property, context);
}

}  // namespace ui::win
