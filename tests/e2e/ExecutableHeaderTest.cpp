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
    constexpr std::string_view system[] = {"kernel32.dll", "user32.dll",  "gdi32.dll",   "comctl32.dll",
                                           "msvcrt.dll",   "advapi32.dll", "shell32.dll", "ole32.dll",
                                           "oleaut32.dll", "uxtheme.dll", "version.dll", "ntdll.dll"};
    return std::find(std::begin(system), std::end(system), name) != std::end(system);
}

TEST(ExecutableHeader, IsA32BitWindowsGuiProgram) {
    const PeImage image = ReadPeImage(ProgramUnderTest::Path());
    EXPECT_EQ(image.machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(image.optionalHeaderMagic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(image.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

// The program is one file: a runtime DLL beside it (libstdc++, libgcc,
// libwinpthread) would be missing on the user's machine.
TEST(ExecutableHeader, ImportsOnlySystemDlls) {
    const PeImage image = ReadPeImage(ProgramUnderTest::Path());
    EXPECT_FALSE(image.importedDlls.empty()) << "no import directory found";
    for (const std::string& dll : image.importedDlls) EXPECT_TRUE(IsSystemDll(dll)) << dll;
}

}  // namespace
}  // namespace e2e
