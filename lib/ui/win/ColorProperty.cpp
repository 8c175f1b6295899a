/*
 * Reads a colour property by the kind of its value: an integer as plain RGB, otherwise one of a
 * fixed list of names.
 */
#include "ColorProperty.h"

#include "ReadContext.h"

namespace ui::win {

TColor ReadColor(const core::TPropertyNode& property, const core::TReadContext& context) {
    // This range excludes the high byte 0xFF, by which ColorToRGB knows a system colour.
    if (property.value.kind == core::TValueKind::Integer) return context.Integer(property, 0, 0x00FFFFFF);
    return context.Choice<TColor>(property, {
                                                {"clBtnFace", clBtnFace},
                                                {"clBtnText", clBtnText},
                                                {"clWindow", clWindow},
                                                {"clWindowText", clWindowText},
                                                {"clBlack", 0x000000},
                                                {"clWhite", 0xFFFFFF},
                                            });
}

}  // namespace ui::win
