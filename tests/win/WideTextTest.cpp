// The short-text conversion to UTF-16 at the edge of its buffer: a text
// either fits whole or takes the long path, never cut inside a character.

#include <gtest/gtest.h>

#include <string>

#include "Utf16.h"

namespace {

using ui::win::TWideText;
using ui::win::Widen;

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
