#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "PeImage.h"
#include "ProgramUnderTest.h"

namespace e2e {
namespace {

bool IsSystemDll(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.starts_with("api-ms-win-")) return true;
    constexpr std::string_view system[] = {"kernel32.dll", "user32.dll",   "gdi32.dll",   "comctl32.dll",
                                           "msvcrt.dll",   "advapi32.dll", "shell32.dll", "ole32.dll",
                                           "oleaut32.dll", "uxtheme.dll",  "version.dll", "ntdll.dll"};
    return std::find(std::begin(system), std::end(system), name) != std::end(system);
}

PeImage ShippedImage() { return ReadPeImage(ProgramUnderTest::WindowsPath(COOLFOCUS_EXE)); }

TEST(ExecutableHeader, IsA32BitWindowsGuiProgram) {
    const PeImage image = ShippedImage();
    EXPECT_EQ(image.machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(image.optionalHeaderMagic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(image.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

// Address space layout randomisation and no-execute data are on only if the
// header asks for them; the loader can move only an image that kept its
// relocations, and a section both writable and executable defeats no-execute.
TEST(ExecutableHeader, IsHardened) {
    const PeImage image = ShippedImage();
    EXPECT_TRUE(image.dllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) << "no DYNAMIC_BASE";
    EXPECT_TRUE(image.dllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) << "no NX_COMPAT";
    EXPECT_FALSE(image.characteristics & IMAGE_FILE_RELOCS_STRIPPED) << "relocations stripped";
    EXPECT_GT(image.baseRelocationsSize, 0u) << "no base relocations to move the image by";
    // Else the flags were misread, and the check below would pass for nothing.
    ASSERT_TRUE(std::any_of(image.sections.begin(), image.sections.end(), [](const PeSection& section) {
        return section.characteristics & IMAGE_SCN_MEM_EXECUTE;
    })) << "no executable section found";
    for (const PeSection& section : image.sections) {
        constexpr DWORD writableAndExecutable = IMAGE_SCN_MEM_WRITE | IMAGE_SCN_MEM_EXECUTE;
        EXPECT_NE(section.characteristics & writableAndExecutable, writableAndExecutable)
            << "section " << section.name << " is writable and executable";
    }
}

// The program is one file: a runtime DLL beside it (libstdc++, libgcc,
// libwinpthread) would be missing on the user's machine.
TEST(ExecutableHeader, ImportsOnlySystemDlls) {
    const PeImage image = ShippedImage();
    EXPECT_FALSE(image.importedDlls.empty()) << "no import directory found";
    for (const std::string& dll : image.importedDlls) EXPECT_TRUE(IsSystemDll(dll)) << dll;
}

}  // namespace
}  // namespace e2e
