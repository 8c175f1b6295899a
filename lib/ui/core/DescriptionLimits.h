#pragma once

#include <cstddef>

namespace ui::core {

// Bounds that keep a hostile or broken description from exhausting memory or
// the stack; exceeding any of them is a read error, never a truncation.
struct TDescriptionLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 64;  // nested object blocks and collection items together
    std::size_t maxStringBytes = 64 * 1024;
    std::size_t maxIdentifierBytes = 255;  // each part of a dotted name
    // Items of one collection value, such as a cool bar's bands: start-up
    // time grows faster than linearly with the bands (1,000 took 0.8 s to a
    // window, 10,000 took 12.9 s), while a rebar of any use has a handful.
    int maxCollectionItems = 100;
};

}  // namespace ui::core
