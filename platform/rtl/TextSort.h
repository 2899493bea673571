// Items sorted stably by their texts in CompareText order. A long range is
// sorted by keys: eight folded bytes of each text packed into an integer,
// first those after the prefix all the texts share, then, within a run of
// equal keys, the next eight, and so on; so the sort compares integers that
// lie beside each other instead of texts scattered over the heap, and reads
// each text once a level. Texts whose keys stay equal to their ends are put
// in order by CompareText itself. Beside the range it takes 16 bytes an
// item while it sorts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/StableSort.h"

// Eight folded bytes of a text from `from` on, zero past its end, as an
// integer that compares as those bytes do.
std::uint64_t TextKey(std::string_view text, std::size_t from);
// How many leading characters the two texts share, case folded.
std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b);

namespace text_sort {

// An item by its place in the range before sorting, which also breaks ties.
struct TEntry {
    std::uint64_t Key;
    std::uint32_t Position;
};

// Sorts entries whose texts agree, folded, on their first `from` bytes.
template <class It, class TextOf>
void SortFrom(TEntry* first, TEntry* last, std::size_t from, It items, TextOf& textOf) {
    auto text = [&](const TEntry& e) -> decltype(auto) { return textOf(items[e.Position]); };
    for (TEntry* e = first; e != last; ++e) e->Key = TextKey(text(*e), from);
    std::sort(first, last, [](const TEntry& a, const TEntry& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Position < b.Position;
    });
    const int next = static_cast<int>(from + 8);
    for (TEntry* run = first; run != last;) {
        TEntry* end = run + 1;
        bool goesOn = text(*run).Length() > next;
        for (; end != last && end->Key == run->Key; ++end) goesOn = goesOn || text(*end).Length() > next;
        if (end - run > 1 && goesOn) {
            SortFrom(run, end, from + 8, items, textOf);
        } else if (end - run > 1) {
            // Equal, folded, to their ends: only their lengths and bytes of zero tell them apart.
            std::sort(run, end, [&](const TEntry& a, const TEntry& b) {
                int order = CompareText(text(a), text(b));
                return order != 0 ? order < 0 : a.Position < b.Position;
            });
        }
        run = end;
    }
}

}  // namespace text_sort

template <class It, class TextOf>
void StableSortByText(It first, It last, TextOf textOf) {
    constexpr std::ptrdiff_t Keyed = 64;  // below this the texts are few enough to compare directly
    auto before = [&](const auto& a, const auto& b) { return CompareText(textOf(a), textOf(b)) < 0; };
    if (last - first < Keyed) return StableSort(first, last, before);

    std::string_view head = textOf(*first);
    std::size_t shared = head.size();
    for (It i = first; i != last && shared > 0; ++i) shared = SharedFoldedPrefix(head.substr(0, shared), textOf(*i));

    std::vector<text_sort::TEntry> order(static_cast<std::size_t>(last - first));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = {0, static_cast<std::uint32_t>(i)};
    text_sort::SortFrom(order.data(), order.data() + order.size(), shared, first, textOf);

    // Item i of the result is the one at order[i].Position: moved in place, a cycle at a time.
    constexpr std::uint32_t Placed = UINT32_MAX;
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start].Position == Placed) continue;
        auto held = std::move(first[start]);
        for (std::size_t to = start;;) {
            std::size_t from = order[to].Position;
            order[to].Position = Placed;
            if (from == start) {
                first[to] = std::move(held);
                break;
            }
            first[to] = std::move(first[from]);
            to = from;
        }
    }
}
