/*
 * Builds an exception's message from the failed call's name and the thread's last error code, in
 * the form "X failed: system error 5 (Access is denied)".
 */
#include "OSError.h"

#include <windows.h>

#include "Utf16.h"

namespace ui::win {
namespace {

std::string Describe(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result = "system error " + std::to_string(code);
    if (length > 0) {
        std::wstring message(text, length);
        // System messages usually end in a full stop and a line break, which would land before the
        // closing bracket.
        while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
            message.pop_back();
        result += " (" + Narrow(message) + ")";
    }
    // FormatMessageW allocated the text; if it failed, the pointer is still null, which LocalFree
    // accepts.
    LocalFree(text);
    return result;
}

}  // namespace

EOSError::EOSError(const std::string& what) : std::runtime_error(what + " failed: " + Describe(GetLastError())) {}

}  // namespace ui::win
