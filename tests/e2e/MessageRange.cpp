/*
 * Turns the text of HOSTILE_MESSAGES into the range of messages to post.
 */
#include "MessageRange.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace e2e {

MessageRange MessagesToPost() {
    const char* text = std::getenv("HOSTILE_MESSAGES");
    // Unset or empty keeps the default, the full range.
    if (text == nullptr || *text == '\0') return {};
    const auto invalid = [&] {
        return std::invalid_argument(std::string("HOSTILE_MESSAGES=\"") + text +
                                     "\": expected FIRST-LAST, two message numbers from 0 to 0xFFFF, such as "
                                     "0x00A0-0x00AF");
    };
    char* end = nullptr;
    // Base 0 reads 0x00A0 as 160, but a leading zero alone means octal: 010 is 8.
    const unsigned long first = std::strtoul(text, &end, 0);
    if (end == text || *end != '-') throw invalid();
    const char* second = end + 1;
    const unsigned long last = std::strtoul(second, &end, 0);
    // With first no greater than last, bounding last bounds both, so the casts lose nothing.
    if (end == second || *end != '\0' || first > last || last > 0xFFFF) throw invalid();
    return {static_cast<UINT>(first), static_cast<UINT>(last)};
}

}  // namespace e2e
