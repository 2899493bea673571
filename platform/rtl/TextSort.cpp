/*
 * Measures a common prefix eight folded bytes at a time, then singly; the lowest differing bit
 * locates the mismatch, so bit 19 means byte 2.
 */
#include "rtl/TextSort.h"

#include <algorithm>
#include <cstring>

std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size()), i = 0;
    for (std::uint64_t x, y; i + 8 <= n; i += 8) {
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (std::uint64_t differ = FoldChars(x) ^ FoldChars(y))
            return i + static_cast<std::size_t>(__builtin_ctzll(differ)) / 8;  // the first byte is the lowest
    }
    while (i < n && FoldChar(a[i]) == FoldChar(b[i])) ++i;
    // Equals the shorter length when one text begins the other.
    return i;
}
