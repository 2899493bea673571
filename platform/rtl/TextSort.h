// Items sorted stably by their texts in CompareText order. A long range is
// sorted by keys: sixteen folded bytes of each text packed into integers,
// first those after the prefix all the texts share, then, within a run of
// equal keys, the next sixteen, and so on; so the sort compares integers
// that lie beside each other instead of texts scattered over the heap, and
// reads each text once a level. Texts whose keys stay equal to their ends
// are put in order by CompareText itself.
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
    friend bool operator==(const TTextKey&, const TTextKey&) = default;
    friend bool operator<(const TTextKey& a, const TTextKey& b) {
        return a.High != b.High ? a.High < b.High : a.Low < b.Low;
    }
};
TTextKey TextKey(std::string_view text, std::size_t from);
// How many leading characters the two texts share, case folded.
std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b);

namespace text_sort {

template <class TItem>
struct TEntry {
    TTextKey Key;
    TItem Item;
};

// Sorts entries whose texts agree, folded, on their first `from` bytes.
template <class TItem, class TextOf>
void SortFrom(TEntry<TItem>* first, TEntry<TItem>* last, std::size_t from, TextOf& textOf) {
    for (TEntry<TItem>* e = first; e != last; ++e) e->Key = TextKey(textOf(e->Item), from);
    std::stable_sort(first, last, [](const TEntry<TItem>& a, const TEntry<TItem>& b) { return a.Key < b.Key; });
    for (TEntry<TItem>* run = first; run != last;) {
        TEntry<TItem>* end = run + 1;
        bool goesOn = textOf(run->Item).Length() > static_cast<int>(from + 16);
        for (; end != last && end->Key == run->Key; ++end)
            goesOn = goesOn || textOf(end->Item).Length() > static_cast<int>(from + 16);
        if (end - run > 1) {
            if (goesOn) {
                SortFrom(run, end, from + 16, textOf);
            } else {
                // Equal, folded, to their ends: only their lengths and bytes of zero tell them apart.
                StableSort(run, end, [&](const TEntry<TItem>& a, const TEntry<TItem>& b) {
                    return CompareText(textOf(a.Item), textOf(b.Item)) < 0;
                });
            }
        }
        run = end;
    }
}

}  // namespace text_sort

template <class It, class TextOf>
void StableSortByText(It first, It last, TextOf textOf) {
    constexpr std::ptrdiff_t Keyed = 64;  // below this the texts are few enough to compare directly
    if (last - first < Keyed)
        return StableSort(first, last, [&](const auto& a, const auto& b) { return CompareText(textOf(a), textOf(b)) < 0; });

    std::string_view head = textOf(*first);
    std::size_t shared = head.size();
    for (It i = first; i != last && shared > 0; ++i) shared = SharedFoldedPrefix(head.substr(0, shared), textOf(*i));

    using TItem = typename std::iterator_traits<It>::value_type;
    std::vector<text_sort::TEntry<TItem>> entries;
    entries.reserve(static_cast<std::size_t>(last - first));
    for (It i = first; i != last; ++i) entries.push_back({TTextKey(), *i});
    text_sort::SortFrom(entries.data(), entries.data() + entries.size(), shared, textOf);
    for (const auto& entry : entries) *first++ = entry.Item;
}
