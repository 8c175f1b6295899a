#include "SystemDpiSetting.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "Dpi.h"

namespace e2e {
namespace {

LSTATUS WriteLogPixels(DWORD dpi) {
    return RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
}

}  // namespace

SystemDpiSetting::SystemDpiSetting(DWORD dpi) {
    if (const LSTATUS status = WriteLogPixels(dpi); status != ERROR_SUCCESS)
        throw std::runtime_error("cannot set LogPixels to " + std::to_string(dpi) + ": error " +
                                 std::to_string(status));
}

SystemDpiSetting::~SystemDpiSetting() {
    // A destructor cannot throw; every later program would start at the wrong DPI, so say so.
    if (const LSTATUS status = WriteLogPixels(ui::win::DefaultScreenDpi); status != ERROR_SUCCESS)
        std::fprintf(stderr, "cannot set LogPixels back to %d: error %ld\n", ui::win::DefaultScreenDpi, status);
}

}  // namespace e2e
