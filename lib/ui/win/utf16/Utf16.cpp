#include "Utf16.h"

#include <windows.h>

#include <iterator>

namespace ui::win {

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring result(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.data(), length);
    return result;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

// Sized first: given a buffer too small, the conversion may fill it and
// return that count without failing, ending in half a surrogate pair.
TWideText::TWideText(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    const int length = size == 0 ? 0 : MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (length >= static_cast<int>(std::size(short_))) {
        long_ = Widen(utf8);
        return;
    }
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, short_, length);
    short_[length] = L'\0';
}

}  // namespace ui::win
