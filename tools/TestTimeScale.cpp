/*
 * Multiplies a wait by a factor read from the environment on first use and kept for the rest of
 * the process.
 */
#include "TestTimeScale.h"

#include <windows.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

int TimeScale() {
    const DWORD size = GetEnvironmentVariableA("TEST_TIME_SCALE", nullptr, 0);
    if (size == 0) return 1;
    std::string value(size, '\0');
    // The first call's size counted the terminating null; this result does not, so the resize
    // drops it.
    value.resize(GetEnvironmentVariableA("TEST_TIME_SCALE", value.data(), size));
    int scale = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, scale);
    // For "2x" parsing stops at the x, short of the end.
    if (error != std::errc() || stop != end || scale < 1)
        throw std::invalid_argument("TEST_TIME_SCALE is \"" + value + "\": a whole number from 1 up is expected");
    return scale;
}

}  // namespace

std::chrono::milliseconds Scaled(std::chrono::milliseconds onAPlainMachine) {
    static const int scale = TimeScale();
    return onAPlainMachine * scale;
}

}  // namespace tools
