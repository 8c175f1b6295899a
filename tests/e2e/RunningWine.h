#pragma once
// Which Wine runs the tests. Where Wine 8 and Wine 10 answer the same call
// differently, a test states what each answers, and why, rather than
// accepting either.

#include <optional>
#include <string>

namespace e2e {

enum class Wine {
    V8,   // Debian 12's Wine 8.0
    V10,  // Debian unstable's Wine 10.0, running 32-bit programs in WoW64 mode
};

// The running Wine, from ntdll's wine_get_version; nothing for another
// release, whose differences no test states, and off Wine.
std::optional<Wine> RunningWine();

// "Wine 10.0", or "not Wine": for a failure that names what runs.
std::string RunningWineName();

}  // namespace e2e
