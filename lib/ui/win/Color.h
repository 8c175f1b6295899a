#pragma once
// Colours as descriptions store them: an RGB value, or a system colour that
// follows the user's scheme (high byte 0xFF, low byte the COLOR_* index).

#include <windows.h>

#include <cstdint>

namespace ui::win {

using TColor = std::int32_t;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index)); }

constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);

COLORREF ColorToRGB(TColor color);

}  // namespace ui::win
