#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include "ProgramResources.h"

namespace e2e {
namespace {

using testing::ElementsAre;

// The layout of an icon group resource (the directory of an .ico file, with
// resource ids in place of file offsets).
#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD iconId;
};
#pragma pack(pop)

TEST(IconResource, MainIconIsOne32By32ImageIn32Bits) {
    const ProgramResources resources;
    EXPECT_THAT(resources.Languages(RT_GROUP_ICON, L"MAINICON"), ElementsAre(EnglishUs));
    const auto group = resources.Find(RT_GROUP_ICON, L"MAINICON");
    ASSERT_TRUE(group.has_value());
    ASSERT_GE(group->size(), sizeof(IconGroupHeader));
    const auto& header = *reinterpret_cast<const IconGroupHeader*>(group->data());
    EXPECT_EQ(header.type, 1) << "not an icon";
    ASSERT_EQ(header.count, 1);
    ASSERT_EQ(group->size(), sizeof(IconGroupHeader) + sizeof(IconGroupEntry));
    const auto& entry = *reinterpret_cast<const IconGroupEntry*>(group->data() + sizeof(IconGroupHeader));
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.bitCount, 32);

    // The image itself must be there and be what the group says it is.
    const auto image = resources.Find(RT_ICON, MAKEINTRESOURCEW(entry.iconId));
    ASSERT_TRUE(image.has_value()) << "no RT_ICON " << entry.iconId;
    EXPECT_EQ(image->size(), entry.bytesInResource);
    ASSERT_GE(image->size(), sizeof(BITMAPINFOHEADER));
    const auto& bitmap = *reinterpret_cast<const BITMAPINFOHEADER*>(image->data());
    ASSERT_EQ(bitmap.biSize, sizeof(BITMAPINFOHEADER)) << "not a DIB icon image";
    EXPECT_EQ(bitmap.biWidth, 32);
    EXPECT_EQ(bitmap.biHeight, 2 * 32) << "colour and mask, one above the other";
    EXPECT_EQ(bitmap.biBitCount, 32);
}

// The form and the frame are built from these descriptions at run time.
TEST(FormResources, DescriptionsOfFormAndFrameArePresent) {
    const ProgramResources resources;
    for (const wchar_t* name : {L"TFORM1", L"TFRAME2"}) {
        const auto description = resources.Find(RT_RCDATA, name);
        ASSERT_TRUE(description.has_value()) << testing::PrintToString(std::wstring(name));
        EXPECT_FALSE(description->empty());
    }
}

}  // namespace
}  // namespace e2e
