/*
 * Reads the headers, section table and imports of a 32-bit PE file straight from its bytes.
 * FileBytes loads the whole file and checks the bounds of each read, so a truncated file ends in
 * std::runtime_error and not in a read past the buffer. ReadPeImage goes from the DOS header to
 * the NT headers, the optional header and the sections. It needs the sections before the imports,
 * because import addresses are those of the loaded image and FileOffsetOf converts them with the
 * section table.
 */
#include "PeImage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace e2e {
namespace {

class FileBytes {
public:
    explicit FileBytes(const std::wstring& path) {
        std::ifstream file(std::filesystem::path(path), std::ios::binary);
        if (!file) throw std::runtime_error("cannot open the executable");
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    template <typename T>
    T At(size_t offset) const {
        // Compared by subtraction, because offset + sizeof(T) could wrap round for a huge offset.
        // In a file of 100 bytes a DWORD at 96 is read, while at 97 only 3 bytes remain and this
        // throws.
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T))
            throw std::runtime_error("the executable ends inside a header");
        T value;
        // Copied rather than cast, since the offset need not be aligned for T.
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    std::string StringAt(size_t offset) const {
        if (offset >= bytes_.size()) throw std::runtime_error("a name lies outside the executable");
        const auto end = std::find(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), bytes_.end(), '\0');
        if (end == bytes_.end()) throw std::runtime_error("an unterminated name");
        return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), end);
    }

private:
    std::vector<char> bytes_;
};

// Where an address of the loaded image lies in the file.
size_t FileOffsetOf(DWORD rva, const std::vector<IMAGE_SECTION_HEADER>& sections) {
    for (const IMAGE_SECTION_HEADER& section : sections) {
        // Either size may be the larger: the file pads a section's data, and memory may extend it
        // with zeros. With VirtualAddress 0x2000 and PointerToRawData 0x600, the address 0x2010
        // gives the offset 0x610.
        const DWORD size = std::max(section.Misc.VirtualSize, section.SizeOfRawData);
        if (rva >= section.VirtualAddress && rva - section.VirtualAddress < size)
            return section.PointerToRawData + (rva - section.VirtualAddress);
    }
    throw std::runtime_error("an address in no section: " + std::to_string(rva));
}

}  // namespace

PeImage ReadPeImage(const std::wstring& path) {
    const FileBytes file(path);
    const auto dos = file.At<IMAGE_DOS_HEADER>(0);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE) throw std::runtime_error("no MZ signature");
    // The field is signed; a negative value turns into a huge offset, which At rejects.
    const size_t ntHeaders = static_cast<size_t>(dos.e_lfanew);
    if (file.At<DWORD>(ntHeaders) != IMAGE_NT_SIGNATURE) throw std::runtime_error("no PE signature");
    const auto header = file.At<IMAGE_FILE_HEADER>(ntHeaders + sizeof(DWORD));
    const size_t optionalHeader = ntHeaders + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);

    PeImage image;
    image.machine = header.Machine;
    image.characteristics = header.Characteristics;
    image.optionalHeaderMagic = file.At<WORD>(optionalHeader);
    // A 64-bit optional header is laid out differently, so such an image returns with the fields
    // below still at their defaults.
    if (image.optionalHeaderMagic != IMAGE_NT_OPTIONAL_HDR32_MAGIC) return image;
    const auto optional = file.At<IMAGE_OPTIONAL_HEADER32>(optionalHeader);
    image.subsystem = optional.Subsystem;
    image.dllCharacteristics = optional.DllCharacteristics;

    std::vector<IMAGE_SECTION_HEADER> sections;
    for (WORD i = 0; i < header.NumberOfSections; ++i) {
        // The table starts where the file header says the optional header ends, which need not
        // match the size of the structure.
        const auto section = file.At<IMAGE_SECTION_HEADER>(optionalHeader + header.SizeOfOptionalHeader +
                                                           i * sizeof(IMAGE_SECTION_HEADER));
        sections.push_back(section);
        // A name of all eight bytes has no terminating zero.
        const auto* name = reinterpret_cast<const char*>(section.Name);
        image.sections.push_back(
            {std::string(name, std::find(name, name + IMAGE_SIZEOF_SHORT_NAME, '\0')), section.Characteristics});
    }

    // A directory entry exists only if the count exceeds its index; otherwise the size stays 0.
    if (optional.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_BASERELOC)
        image.baseRelocationsSize = optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size;
    if (optional.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) return image;
    const IMAGE_DATA_DIRECTORY imports = optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return image;
    // The descriptors end with an all-zero one.
    for (size_t at = FileOffsetOf(imports.VirtualAddress, sections);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto descriptor = file.At<IMAGE_IMPORT_DESCRIPTOR>(at);
        if (descriptor.Name == 0) break;
        image.importedDlls.push_back(file.StringAt(FileOffsetOf(descriptor.Name, sections)));
    }
    return image;
}

}  // namespace e2e
