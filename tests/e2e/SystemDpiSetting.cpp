#include "SystemDpiSetting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace e2e {
namespace {

constexpr wchar_t DesktopKey[] = L"Control Panel\\Desktop";
constexpr DWORD SessionDpi = 96;

LSTATUS WriteLogPixels(DWORD dpi) {
    return RegSetKeyValueW(HKEY_CURRENT_USER, DesktopKey, L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
}

}  // namespace

SystemDpiSetting::SystemDpiSetting(DWORD dpi) {
    if (const LSTATUS status = WriteLogPixels(dpi); status != ERROR_SUCCESS)
        throw std::runtime_error("cannot set LogPixels to " + std::to_string(dpi) + ": error " +
                                 std::to_string(status));
}

SystemDpiSetting::~SystemDpiSetting() {
    if (const LSTATUS status = WriteLogPixels(SessionDpi); status != ERROR_SUCCESS)
        ADD_FAILURE() << "cannot set LogPixels back to " << SessionDpi << ": error " << status
                      << "; every program started later gets the wrong DPI";
}

testing::AssertionResult SystemDpiSetting::AtSessionDpi() {
    DWORD dpi = 0;
    DWORD size = sizeof dpi;
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, DesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &dpi, &size);
    if (status == ERROR_FILE_NOT_FOUND || (status == ERROR_SUCCESS && dpi == SessionDpi))
        return testing::AssertionSuccess();
    if (status != ERROR_SUCCESS) return testing::AssertionFailure() << "cannot read LogPixels: error " << status;
    return testing::AssertionFailure() << "LogPixels is " << dpi << ", not " << SessionDpi
                                       << ": programs started now get another DPI than the stored sizes'";
}

}  // namespace e2e
