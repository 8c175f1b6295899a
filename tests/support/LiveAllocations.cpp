#include "LiveAllocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace test {
namespace {

std::atomic<std::size_t> liveBlocks{0};
std::atomic<std::size_t> liveBytes{0};

}  // namespace

LiveAllocations LiveAllocations::Now() { return {liveBlocks.load(), liveBytes.load()}; }

}  // namespace test

// The run-time's other forms of new and delete (arrays, nothrow) call these;
// only the over-aligned ones do not, and our code makes none.
void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    ++test::liveBlocks;
    test::liveBytes += _msize(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    --test::liveBlocks;
    test::liveBytes -= _msize(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
