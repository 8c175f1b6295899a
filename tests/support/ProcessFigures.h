#pragma once
// What a process holds, for checking that long runs give back what they take.

#include <cstddef>

namespace test {

struct ProcessFigures {
    unsigned long userObjects;  // GetGuiResources; Wine reports 0
    unsigned long gdiObjects;   // GetGuiResources; Wine reports 0
    std::size_t windows;        // windows of the calling thread, children included
    std::size_t heapBytes;      // busy bytes in all of the process's heaps

    static ProcessFigures Now();
};

}  // namespace test
