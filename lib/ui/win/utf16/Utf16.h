#pragma once
// Descriptions and the library speak UTF-8; the wide Win32 API speaks UTF-16.

#include <string>
#include <string_view>

namespace ui::win {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A null-terminated UTF-16 copy of short text without a heap allocation,
// for text handed to the system once, such as each line of a log.
class TWideText {
public:
    explicit TWideText(std::string_view utf8);
    TWideText(const TWideText&) = delete;
    TWideText& operator=(const TWideText&) = delete;

    const wchar_t* c_str() const { return long_.empty() ? short_ : long_.c_str(); }

private:
    wchar_t short_[128];
    std::wstring long_;  // when the text does not fit short_
};

}  // namespace ui::win
