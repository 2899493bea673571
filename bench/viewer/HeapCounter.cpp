/*
 * Replaces the global operator new and delete with malloc and free, so that C++ allocations made
 * through these forms pass through Allocate or Release. Both read one flag, and while it is set
 * they move a shared net figure up or down; Allocate also lifts the high mark. Start zeroes both
 * figures before it sets the flag.
 */
#include "bench/viewer/HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> Counting{false};
std::atomic<std::ptrdiff_t> Net{0};
std::atomic<std::ptrdiff_t> High{0};

void* Allocate(std::size_t size) {
    // A zero size becomes one byte because malloc(0) may return null, which AllocateOrThrow would
    // take for a failure.
    void* block = std::malloc(size ? size : 1);
    if (block && Counting.load(std::memory_order_relaxed)) {
        // The sum is this thread's own result: a net of 100 and a block of 24 usable bytes give
        // 124, and a mark of 110 rises to 124.
        std::ptrdiff_t now = Net += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
        if (now > High.load(std::memory_order_relaxed)) High.store(now, std::memory_order_relaxed);
    }
    return block;
}

void Release(void* block) {
    // The size must be read before the block is freed.
    if (block && Counting.load(std::memory_order_relaxed))
        Net -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

namespace HeapCounter {

void Start() {
    Net = 0;
    High = 0;
    Counting = true;
}

void Stop() { Counting = false; }
std::ptrdiff_t Current() { return Net; }
std::ptrdiff_t Peak() { return High; }
std::size_t BlockSize(const void* block) { return malloc_usable_size(const_cast<void*>(block)); }

}  // namespace HeapCounter

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
