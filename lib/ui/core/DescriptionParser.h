#pragma once
// Turns the text of a stored description into its syntax tree.

#include <cstddef>
#include <string>
#include <string_view>

#include "DescriptionNode.h"

namespace ui::core {

// Bounds that keep a hostile or broken description from exhausting memory or
// the stack; exceeding any of them is a read error, never a truncation.
struct TDescriptionLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 64;  // nested object blocks and collection items together
    std::size_t maxStringBytes = 64 * 1024;
    std::size_t maxIdentifierBytes = 255;  // each part of a dotted name
};

// Parses a whole description; throws EReadError {resource, pos, componentPath, property} on any fault.
TObjectNode ParseDescription(std::string_view text, const std::string& resourceName,
                             const TDescriptionLimits& limits = {});

}  // namespace ui::core
