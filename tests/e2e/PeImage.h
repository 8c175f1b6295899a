#pragma once
// The headers of an executable file and the DLLs it imports, read from the
// file's bytes as the loader reads them.

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

struct PeSection {
    std::string name;
    DWORD characteristics = 0;
};

struct PeImage {
    WORD machine = 0;
    WORD characteristics = 0;  // IMAGE_FILE_*
    WORD optionalHeaderMagic = 0;
    WORD subsystem = 0;
    WORD dllCharacteristics = 0;  // IMAGE_DLLCHARACTERISTICS_*
    DWORD baseRelocationsSize = 0;
    std::vector<PeSection> sections;
    std::vector<std::string> importedDlls;
};

// Throws std::runtime_error if the file cannot be read or is no PE image.
PeImage ReadPeImage(const std::wstring& path);

}  // namespace e2e
