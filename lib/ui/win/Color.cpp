#include "Color.h"

namespace ui::win {

COLORREF ColorToRGB(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0xFF000000u) return GetSysColor(static_cast<int>(bits & 0xFFu));
    return bits & 0x00FFFFFFu;
}

void FillClientArea(HWND window, HDC dc, TColor color) {
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH brush = CreateSolidBrush(ColorToRGB(color));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

TColor ReadColor(const core::TPropertyNode& property, const core::TReadContext& context) {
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
