// What the process holds at a moment: the bytes in use on its heap and its
// memory mappings, so that a repeated action can be seen to leave nothing
// behind.
#pragma once

#include <cstddef>

struct TProcessFootprint {
    std::size_t HeapBytes = 0;
    std::size_t Mappings = 0;
};

TProcessFootprint CurrentFootprint();

// Whether two footprints tell exactly what was left behind between them.
// With glibc they do once its per-thread cache is off
// (GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as the tests run): the cache
// counts the freed blocks it keeps as in use. They also need what runs
// between them to free every block it makes and no block made before: glibc
// hands out a free chunk whole when the rest of it would be too small for a
// chunk, so a block made anew may count 16 bytes more than the one it
// replaces, depending on where the blocks before it lie, and so on the
// lengths of the paths and arguments the process started with. Storage that
// lives as long as the process (the input queue's) is therefore kept, not
// replaced, while it is used. Under AddressSanitizer they do
// not: its allocator maps regions as its quarantine fills, and its
// __cxa_atexit interceptor registers an exit function of its own after each
// static destructor; those outlive every unloaded library and keep glibc from
// reusing the library's slots, so glibc's list of exit functions grows.
bool FootprintIsExact();
