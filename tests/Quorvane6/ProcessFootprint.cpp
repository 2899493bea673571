/*
 * Measures the process by asking glibc's allocator for the bytes in use and counting the lines of
 * /proc/self/maps, one for each mapping.
 */
#include "tests/Quorvane6/ProcessFootprint.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::size_t Mappings() {
    std::ifstream maps("/proc/self/maps");
    std::size_t count = 0;
    for (std::string line; std::getline(maps, line);) ++count;
    return count;
}

}  // namespace

TProcessFootprint CurrentFootprint() { return {mallinfo2().uordblks, Mappings()}; }

bool FootprintIsExact() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    // An unset variable gives null, which counts as not exact. The setting may stand anywhere
    // among other tunables.
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::string_view(tunables).find("glibc.malloc.tcache_count=0") != std::string_view::npos;
#endif
}
