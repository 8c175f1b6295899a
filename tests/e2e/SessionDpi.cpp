/*
 * Reads the session's DPI from the environment at each call and lets only a positive int through,
 * throwing otherwise.
 */
#include "SessionDpi.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace e2e {

int SessionDpi() {
    constexpr char Variable[] = "WINE_SESSION_DPI";
    const char* const value = std::getenv(Variable);
    if (value == nullptr)
        throw std::runtime_error(std::string(Variable) +
                                 " is not set: run the tests in a session of scripts/wine-session");
    const std::string_view text(value);
    int dpi = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi);
    // from_chars takes "96dpi" as 96 without an error, so only the check of end refuses it; empty
    // or overflowing text sets error.
    if (error != std::errc{} || end != text.data() + text.size() || dpi <= 0)
        throw std::runtime_error(std::string(Variable) + " is \"" + value + "\": a DPI, a whole number, is expected");
    return dpi;
}

}  // namespace e2e
