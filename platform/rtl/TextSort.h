// Items sorted stably by their texts in CompareText order. A long range is
// sorted by keys first: the folded bytes that follow the prefix all its
// texts share, packed into integers, so most comparisons read two integers
// beside each other instead of two texts scattered over the heap; items of
// equal keys are compared by CompareText, so the order is CompareText's.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "AnsiString.h"
#include "StableSort.h"

// Sixteen folded bytes of a text from `from` on, zero past its end; keys
// compare (High, then Low) as those bytes do.
struct TTextKey {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};
TTextKey TextKey(std::string_view text, std::size_t from);
// How many leading characters the two texts share, case folded.
std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b);

template <class It, class TextOf>
void StableSortByText(It first, It last, TextOf textOf) {
    constexpr std::ptrdiff_t Keyed = 64;  // below this the texts are few enough to compare directly
    auto before = [&](const auto& a, const auto& b) { return CompareText(textOf(a), textOf(b)) < 0; };
    if (last - first < Keyed) return StableSort(first, last, before);

    std::string_view head = textOf(*first);
    std::size_t shared = head.size();
    for (It i = first; i != last && shared > 0; ++i) shared = SharedFoldedPrefix(head.substr(0, shared), textOf(*i));

    using TItem = typename std::iterator_traits<It>::value_type;
    struct TEntry {
        TTextKey Key;
        TItem Item;
    };
    std::vector<TEntry> entries;
    entries.reserve(static_cast<std::size_t>(last - first));
    for (It i = first; i != last; ++i) entries.push_back({TextKey(textOf(*i), shared), *i});
    std::stable_sort(entries.begin(), entries.end(), [&](const TEntry& a, const TEntry& b) {
        if (a.Key.High != b.Key.High) return a.Key.High < b.Key.High;
        if (a.Key.Low != b.Key.Low) return a.Key.Low < b.Key.Low;
        return before(a.Item, b.Item);
    });
    for (const TEntry& entry : entries) *first++ = entry.Item;
}
