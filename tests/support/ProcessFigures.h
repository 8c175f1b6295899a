#pragma once
// What a process holds, for checking that long runs give back what they take.

#include <cstddef>

namespace test {

// The counts of USER objects, GDI objects and kernel handles are left out:
// Wine reports 0 for all three, before and after.
struct ProcessFigures {
    std::size_t windows;  // windows of the calling thread, children included
    // Busy bytes in all of the process's heaps, as HeapWalk reports them: ours
    // and the system's together. Not what is in use under Wine 10: a heap
    // there serves a small size from groups of 31 blocks once more than 2,048
    // blocks of that size were allocated (or more than 16 are in use at once),
    // reports each group as one busy block whether its blocks are in use or
    // not, and keeps the groups it empties for reuse. Wine 8 has no groups.
    std::size_t heapBytes;

    static ProcessFigures Now();
};

}  // namespace test
