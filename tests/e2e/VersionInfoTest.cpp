/*
 * Checks the version block of the built program: its language, its fixed numbers, its strings and
 * its translation entry. SetUp loads the block into memory before each test, and Value and String
 * look entries up in it by path. What VerQueryValueW returns points into that block, so a span
 * from Value is good only while the block stays unchanged, whereas String returns a copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>
#include <winver.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ProgramResources.h"
#include "ProgramUnderTest.h"

namespace e2e {
namespace {

using testing::ElementsAre;
using testing::Optional;

// The version block as Explorer and installers read it: through the
// version API, not the raw resource.
class VersionInfoTest : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = ProgramUnderTest::Path();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version block: error " << GetLastError();
        block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));
    }

    // The value under the path, as bytes; empty if there is none.
    std::span<const std::byte> Value(const std::wstring& path) {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block.data(), path.c_str(), &value, &length)) return {};
        // The length is in bytes for the two entries read this way, the fixed info and the
        // translation; for a string entry VerQueryValueW would count characters.
        return {static_cast<const std::byte*>(value), length};
    }

    // A string of the US English, Windows Latin-1 table.
    std::optional<std::wstring> String(const std::wstring& name) {
        void* value = nullptr;
        UINT length = 0;
        // The table's name is the language and the code page in hexadecimal: 0409, then 04E4,
        // which is 1252. The translation test below expects the same pair as numbers.
        if (!VerQueryValueW(block.data(), (L"\\StringFileInfo\\040904E4\\" + name).c_str(), &value, &length))
            return std::nullopt;
        // Copies up to the terminating null, so the reported length is not needed.
        return std::wstring(static_cast<const wchar_t*>(value));
    }

    std::vector<std::byte> block;
};

TEST_F(VersionInfoTest, IsOneEnglishUsResourceNumberedOne) {
    EXPECT_THAT(ProgramResources().Languages(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO)), ElementsAre(EnglishUs));
}

TEST_F(VersionInfoTest, FixedInfoIsVersion1ForA32BitWindowsApplication) {
    const auto bytes = Value(L"\\");
    // Fatal, since the cast below would read past the end of a shorter value.
    ASSERT_EQ(bytes.size(), sizeof(VS_FIXEDFILEINFO));
    const auto& fixed = *reinterpret_cast<const VS_FIXEDFILEINFO*>(bytes.data());
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // The high word holds the major and the low word the minor number: MAKELONG(0, 1) is
    // 0x00010000, version 1.0. The LS half holds the last two numbers, here 0.0.
    EXPECT_EQ(fixed.dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed.dwFileVersionLS, 0u);
    EXPECT_EQ(fixed.dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed.dwProductVersionLS, 0u);
    // Only the flags whose bits are set in the mask are valid, so the others are left out of the
    // comparison.
    EXPECT_EQ(fixed.dwFileFlags & fixed.dwFileFlagsMask, 0u) << "debug, pre-release or patched";
    EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
}

TEST_F(VersionInfoTest, StringTableNamesTheProduct) {
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"FileDescription", L"CoolFocus"},
        {L"ProductName", L"CoolFocus"},
        {L"FileVersion", L"1.0.0.0"},
        {L"ProductVersion", L"1.0.0.0"},
        {L"ProgramID", L"org.coolfocus.CoolFocus"},
    };
    // A missing string gives nullopt, which fails the Optional match; the name is printed to tell
    // which entry it was.
    for (const auto& [name, value] : expected)
        EXPECT_THAT(String(name), Optional(value)) << testing::PrintToString(std::wstring(name));
}

TEST_F(VersionInfoTest, TranslationIsUsEnglishInWindowsLatin1) {
    const auto bytes = Value(L"\\VarFileInfo\\Translation");
    ASSERT_EQ(bytes.size(), 2 * sizeof(WORD)) << "not exactly one translation";
    const auto* translation = reinterpret_cast<const WORD*>(bytes.data());
    // The first word of a translation is the language, the second the code page.
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1252);
}

}  // namespace
}  // namespace e2e
