#include "TextSort.h"

#include <algorithm>

TTextKey TextKey(std::string_view text, std::size_t from) {
    TTextKey key;
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint64_t byte = from + i < text.size() ? FoldChar(text[from + i]) : 0;
        std::uint64_t& half = i < 8 ? key.High : key.Low;
        half = half << 8 | byte;
    }
    return key;
}

std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size()), i = 0;
    while (i < n && FoldChar(a[i]) == FoldChar(b[i])) ++i;
    return i;
}
