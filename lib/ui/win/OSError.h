#pragma once
// A Win32 call failed: what we tried, and the system's own words for why.

#include <stdexcept>
#include <string>

namespace ui::win {

class EOSError : public std::runtime_error {
public:
    // Reads GetLastError() itself, so construct it right after the failing call.
    explicit EOSError(const std::string& what);
};

}  // namespace ui::win
