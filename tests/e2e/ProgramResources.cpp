/*
 * Maps the program's executable as data, without running its code, and looks up resources in that
 * mapping. The spans Find returns point into the mapping, which the destructor releases, so they
 * must not outlive the object.
 */
#include "ProgramResources.h"

#include <stdexcept>
#include <string>

#include "ProgramUnderTest.h"

namespace e2e {
namespace {

// The last parameter carries the address of the vector in Languages, and TRUE asks for the next
// language.
BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) noexcept {
    reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
    return TRUE;
}

}  // namespace

ProgramResources::ProgramResources() {
    module_ = LoadLibraryExW(ProgramUnderTest::Path().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module_ == nullptr)
        throw std::runtime_error("cannot load the program as a data file: error " + std::to_string(GetLastError()));
}

ProgramResources::~ProgramResources() { FreeLibrary(module_); }

std::optional<std::span<const std::byte>> ProgramResources::Find(LPCWSTR type, LPCWSTR name) const {
    const HRSRC resource = FindResourceW(module_, name, type);
    if (resource == nullptr) return std::nullopt;
    const HGLOBAL loaded = LoadResource(module_, resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) throw std::runtime_error("a resource was found but cannot be loaded");
    return std::span(static_cast<const std::byte*>(data), SizeofResource(module_, resource));
}

std::vector<WORD> ProgramResources::Languages(LPCWSTR type, LPCWSTR name) const {
    std::vector<WORD> languages;
    // The result is not checked, so a resource that does not exist gives an empty list.
    EnumResourceLanguagesW(module_, type, name, CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

}  // namespace e2e
