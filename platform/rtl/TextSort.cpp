#include "rtl/TextSort.h"

#include <algorithm>

std::uint64_t TextKey(std::string_view text, std::size_t from) {
    std::uint64_t key = 0;
    for (std::size_t i = from; i < from + 8; ++i) key = key << 8 | (i < text.size() ? FoldChar(text[i]) : 0u);
    return key;
}

std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size()), i = 0;
    while (i < n && FoldChar(a[i]) == FoldChar(b[i])) ++i;
    return i;
}
