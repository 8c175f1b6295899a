/*
 * Measures the calling thread's windows and the process's busy heap bytes through system
 * enumeration, for comparison between two moments.
 */
#include "ProcessFigures.h"

#include <windows.h>

#include <vector>

namespace test {
namespace {

BOOL CALLBACK CountWindow(HWND window, LPARAM count) noexcept {
    ++*reinterpret_cast<std::size_t*>(count);
    EnumChildWindows(window, &CountWindow, count);
    return TRUE;
}

std::size_t ThreadWindows() {
    std::size_t count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::size_t HeapBytesInUse() {
    // The 16 spare slots allow for heaps created between the two calls.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t busy = 0;
    for (HANDLE heap : heaps) {
        // The lock keeps other threads from changing the heap during the walk.
        HeapLock(heap);
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) busy += entry.cbData;
        HeapUnlock(heap);
    }
    return busy;
}

}  // namespace

ProcessFigures ProcessFigures::Now() { return {ThreadWindows(), HeapBytesInUse()}; }

}  // namespace test
