// Items sorted stably by their texts in CompareText order (textOf gives an
// item's text as anything a std::string_view is made from). The range is
// sorted by keys: eight folded bytes of each text packed into an integer,
// taken after the prefix all the texts share; then, within a run of equal
// keys, the next eight after what the run shares, and so on. So the sort
// compares integers that lie beside each other instead of texts scattered
// over the heap, and reads each text once a level; a shared prefix, however
// long, costs one pass. Texts whose keys stay equal to their ends are put in
// order by CompareText itself. A short range is sorted by insertion on its
// keys, on the stack; a long one takes 16 bytes an item beside the range
// while it sorts.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

static_assert(std::endian::native == std::endian::little, "keys are read as little-endian words");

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

inline constexpr std::ptrdiff_t Short = 64;  // sorted by insertion on the stack below this

inline bool KeyBefore(const TEntry& a, const TEntry& b) {
    return a.Key != b.Key ? a.Key < b.Key : a.Position < b.Position;
}

// By insertion: the entries of a short range are already in their order.
inline void InsertionSort(TEntry* first, TEntry* last) {
    for (TEntry* i = first + 1; i < last; ++i) {
        TEntry entry = *i;
        TEntry* j = i;
        for (; j != first && KeyBefore(entry, *(j - 1)); --j) *j = *(j - 1);
        *j = entry;
    }
}

// How many folded bytes past `from` the texts of the entries all share.
template <class Text>
std::size_t SharedFrom(const TEntry* first, const TEntry* last, std::size_t from, Text& text) {
    std::string_view head = text(*first);
    if (head.size() <= from) return 0;
    head.remove_prefix(from);
    std::size_t shared = head.size();
    for (const TEntry* e = first + 1; e != last && shared > 0; ++e) {
        std::string_view other = text(*e);
        shared = other.size() <= from ? 0 : SharedFoldedPrefix(head.substr(0, shared), other.substr(from));
    }
    return shared;
}

// Sorts entries whose texts agree, folded, on their first `from` bytes.
template <class Text>
void SortFrom(TEntry* first, TEntry* last, std::size_t from, Text& text) {
    from += SharedFrom(first, last, from, text);
    for (TEntry* e = first; e != last; ++e) e->Key = TextKey(text(*e), from);
    if (last - first < Short) InsertionSort(first, last);
    else std::sort(first, last, KeyBefore);
    const std::size_t next = from + 8;
    for (TEntry* run = first; run != last;) {
        TEntry* end = run + 1;
        bool goesOn = text(*run).size() > next;
        for (; end != last && end->Key == run->Key; ++end) goesOn = goesOn || text(*end).size() > next;
        if (end - run > 1 && goesOn) {
            SortFrom(run, end, next, text);
        } else if (end - run > 1) {
            // Equal, folded, to their ends: only their lengths and bytes of zero tell them apart.
            std::sort(run, end, [&](const TEntry& a, const TEntry& b) {
                int order = CompareTextView(text(a), text(b));
                return order != 0 ? order < 0 : a.Position < b.Position;
            });
        }
        run = end;
    }
}

// Item i of the result is the one at order[i].Position: moved in place, a cycle at a time.
template <class It>
void PlaceInOrder(It first, TEntry* order, std::size_t count) {
    constexpr std::uint32_t Placed = UINT32_MAX;
    for (std::size_t start = 0; start < count; ++start) {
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

}  // namespace text_sort

template <class It, class TextOf>
void StableSortByText(It first, It last, TextOf textOf) {
    using text_sort::TEntry;
    const std::size_t count = static_cast<std::size_t>(last - first);
    if (count < 2) return;
    TEntry onStack[text_sort::Short];
    std::vector<TEntry> onHeap;
    TEntry* order = onStack;
    if (count > std::size(onStack)) {
        onHeap.resize(count);
        order = onHeap.data();
    }
    for (std::size_t i = 0; i < count; ++i) order[i] = {0, static_cast<std::uint32_t>(i)};
    auto text = [&](const TEntry& e) { return std::string_view(textOf(first[e.Position])); };
    text_sort::SortFrom(order, order + count, 0, text);
    text_sort::PlaceInOrder(first, order, count);
}
