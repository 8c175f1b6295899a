#pragma once
// Descriptions and the library speak UTF-8; the wide Win32 API speaks UTF-16.

#include <string>
#include <string_view>

namespace ui::win {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace ui::win
