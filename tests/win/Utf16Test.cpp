// The conversion between UTF-8 and UTF-16 that the library, the tools and
// the end-to-end tests share: every character comes through whole, and the
// short-text conversion at the edge of its buffer either fits a text whole
// or takes the long path, never cutting inside a character.

#include <gtest/gtest.h>

#include <string>

#include "Utf16.h"

namespace test {
namespace {

using ui::win::Narrow;
using ui::win::TWideText;
using ui::win::Widen;

struct TextCase {
    const char* name;
    std::string utf8;
    const wchar_t* utf16;  // a literal: a std::wstring built in the table trips GCC 12's -Warray-bounds
};

void PrintTo(const TextCase& text, std::ostream* out) { *out << text.name; }

class Utf16Conversion : public ::testing::TestWithParam<TextCase> {};

TEST_P(Utf16Conversion, GoesBothWaysWhole) {
    const std::wstring utf16 = GetParam().utf16;
    EXPECT_EQ(Widen(GetParam().utf8), utf16);
    EXPECT_EQ(Narrow(utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Characters, Utf16Conversion,
                         ::testing::Values(TextCase{"Empty", "", L""}, TextCase{"Ascii", "Form1", L"Form1"},
                                           TextCase{"Latin", "caf\xC3\xA9", L"caf\u00E9"},
                                           TextCase{"Cjk", "\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
                                           TextCase{"OutsideBmp", "\xF0\x9F\x98\x80", L"\U0001F600"}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

struct WideCase {
    const char* name;
    std::string utf8;
};

void PrintTo(const WideCase& wide, std::ostream* out) { *out << wide.name; }

class WideText : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideText, IsTheWholeTextInUtf16) {
    const std::string& utf8 = GetParam().utf8;
    EXPECT_EQ(std::wstring(TWideText(utf8).c_str()), Widen(utf8));
}

const std::string OutsideBmp = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16

INSTANTIATE_TEST_SUITE_P(Boundaries, WideText,
                         ::testing::Values(WideCase{"Empty", ""}, WideCase{"Ascii127", std::string(127, 'a')},
                                           WideCase{"Ascii128", std::string(128, 'a')},
                                           WideCase{"PairEndingAtUnit127", std::string(125, 'a') + OutsideBmp},
                                           WideCase{"PairCrossingTheBufferEnd", std::string(126, 'a') + OutsideBmp},
                                           WideCase{"PairJustPastTheBuffer", std::string(127, 'a') + OutsideBmp},
                                           WideCase{"Long", std::string(300, 'a') + OutsideBmp}),
                         [](const ::testing::TestParamInfo<WideCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
