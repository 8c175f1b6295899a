#include "CoolBand.h"

#include <windows.h>

#include "ReadContext.h"
#include "WinControl.h"

namespace ui::win {

namespace {

// Bands draw with the cool bar's colour and bitmap; a look of their own is not supported.
void RequireParentLook(const core::TPropertyNode& property, const core::TReadContext& context) {
    if (!context.Boolean(property)) context.Fail(property, "a band with its own colour or bitmap is not supported");
}

}  // namespace

UI_DEFINE_ABSTRACT_CLASS(TCoolBand, core::TCollectionItem)

void TCoolBand::SetControl(TWinControl* control) {
    control_ = control;
    Changed();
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

void TCoolBand::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                             const core::TReadContext& context) {
    if (name == "Control")
        context.Reference<TWinControl>(property, [this](TWinControl* control) { SetControl(control); });
    else if (name == "Width")
        width_.Set(context.Integer(property, 0, 32767), scale_);
    else if (name == "MinHeight")
        minHeight_.Set(context.Integer(property, 0, 32767), scale_);
    else if (name == "ImageIndex")
        imageIndex_ = context.Integer(property, -1, 32767);
    else if (name == "Visible")
        visible_ = context.Boolean(property);
    else if (name == "Break")
        break_ = context.Boolean(property);
    else if (name == "FixedBackground")
        fixedBackground_ = context.Boolean(property);
    else if (name == "ParentColor" || name == "ParentBitmap")
        RequireParentLook(property, context);
    else if (name == "Text")
        text_ = context.String(property);
    else
        core::TCollectionItem::ReadProperty(name, property, context);
}

}  // namespace ui::win
