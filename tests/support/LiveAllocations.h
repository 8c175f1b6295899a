#pragma once
// What our own code holds from operator new: in the executable this is linked
// into, every new and delete is counted. Unlike the heaps' figures
// (ProcessFigures.h), the count is the same under every Wine: no system
// allocation and no caching of the heap's enters it.

#include <cstddef>

namespace test {

struct LiveAllocations {
    std::size_t blocks;  // given out by operator new and not yet deleted
    std::size_t bytes;   // their sizes, as the C run-time reports them

    static LiveAllocations Now();
};

}  // namespace test
