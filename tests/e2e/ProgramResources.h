#pragma once
// The built program's resources, read without running it.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace e2e {

class ProgramResources {
public:
    // Throws std::runtime_error if the program cannot be loaded as a data file.
    ProgramResources();
    ~ProgramResources();
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;

    HMODULE Module() const { return module_; }

    // The resource's bytes, or nothing if the program has no such resource.
    std::optional<std::span<const std::byte>> Find(LPCWSTR type, LPCWSTR name) const;

    // Every language the resource comes in.
    std::vector<WORD> Languages(LPCWSTR type, LPCWSTR name) const;

private:
    HMODULE module_ = nullptr;
};

constexpr WORD EnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

}  // namespace e2e
