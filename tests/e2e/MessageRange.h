#pragma once
// The message numbers the hostile-message test posts: all of them, or, to
// look again at a finding in seconds, those that HOSTILE_MESSAGES names
// ("0x00A0-0x00AF").

#include <windows.h>

namespace e2e {

struct MessageRange {
    UINT first = 0;
    UINT last = 0xFFFF;
};

// Throws std::invalid_argument, naming the variable and what it holds, if
// HOSTILE_MESSAGES is set but is not two numbers from 0 to 0xFFFF, the
// first no greater than the second.
MessageRange MessagesToPost();

}  // namespace e2e
