/*
 * Asks ntdll for Wine's version text anew at each call, and gives it either as an enum value for
 * tests to branch on or as a name to print.
 */
#include "RunningWine.h"

#include <windows.h>

#include <cstdlib>

namespace e2e {
namespace {

// Wine's own export, which Windows has not.
const char* WineVersion() {
    using GetVersion = const char*(CDECL*)();
    const auto get = reinterpret_cast<GetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
    return get != nullptr ? get() : nullptr;
}

}  // namespace

std::optional<Wine> RunningWine() {
    const char* version = WineVersion();
    if (version == nullptr) return std::nullopt;
    // strtoul stops at the first character that is no digit: "10.0" gives 10, so the minor version
    // plays no part.
    switch (std::strtoul(version, nullptr, 10)) {
        case 8: return Wine::V8;
        case 10: return Wine::V10;
        default: return std::nullopt;
    }
}

std::string RunningWineName() {
    const char* version = WineVersion();
    return version != nullptr ? std::string("Wine ") + version : "not Wine";
}

}  // namespace e2e
