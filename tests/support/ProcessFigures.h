#pragma once
// What a process holds, for checking that long runs give back what they take.

#include <cstddef>

namespace test {

// The counts of USER objects, GDI objects and kernel handles are left out:
// Wine reports 0 for all three, before and after.
struct ProcessFigures {
    std::size_t windows;    // windows of the calling thread, children included
    std::size_t heapBytes;  // busy bytes in all of the process's heaps

    static ProcessFigures Now();
};

}  // namespace test
