// The heap blocks that operator new hands out while counting is on: their
// net bytes (the allocator's usable size of each block) and the highest
// value that net reached.
#pragma once

#include <cstddef>

namespace HeapCounter {

// Starts counting from zero.
void Start();
void Stop();
// Net bytes since Start: blocks made minus blocks freed, whenever made.
std::ptrdiff_t Current();
std::ptrdiff_t Peak();
// The usable size of a block that operator new or malloc handed out.
std::size_t BlockSize(const void* block);

}  // namespace HeapCounter
