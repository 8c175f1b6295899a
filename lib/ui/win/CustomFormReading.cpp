// The form's values read from its stored description.
#include "CustomForm.h"

#include <utility>

#include "ColorProperty.h"
#include "ReadContext.h"

namespace ui::win {
namespace {

// The form's events, each bound to the handler its stored value names.
constexpr std::pair<std::string_view, core::TNotifyEvent TCustomForm::*> Events[] = {
    {"OnCreate", &TCustomForm::OnCreate},
    {"OnShow", &TCustomForm::OnShow},
    {"OnActivate", &TCustomForm::OnActivate},
    {"OnPaint", &TCustomForm::OnPaint},
};

}  // namespace

void TCustomForm::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                               core::TReadContext& context) {
    if (name == "Caption") {
        caption_ = context.String(property);
    } else if (name == "ClientWidth") {
        clientWidth_.Set(context.Integer(property, 0, MaxCoordinate), Scale());
    } else if (name == "ClientHeight") {
        clientHeight_.Set(context.Integer(property, 0, MaxCoordinate), Scale());
    } else if (name == "Color") {
        color_ = ReadColor(property, context);
    } else if (name == "OldCreateOrder") {
        if (context.Boolean(property))
            context.Fail(property, "only the creation event after loading (False) is supported");
    } else if (name == "PixelsPerInch") {
        pixelsPerInch_ = context.Integer(property, 24, 960);
    } else if (name == "TextHeight") {
        // Checked only: the height of the designer's font, for scaling by
        // text; this form scales by PixelsPerInch and its monitor's DPI instead.
        context.Integer(property, 1, 1000);
    } else {
        for (const auto& [eventName, event] : Events) {
            if (name == eventName) {
                this->*event = context.Event(property);
                return;
            }
        }
        TWinControl::ReadProperty(name, property, context);
    }
}

}  // namespace ui::win
