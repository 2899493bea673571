// Items sorted stably by their texts in CompareText order (textOf gives an
// item's text as anything a std::string_view is made from, that stays
// where it is while the range sorts). The range is
// sorted by keys: eight folded bytes of each text packed into an integer,
// taken after the prefix all the texts share; then, within a run of equal
// keys, the next eight after what the run shares, and so on. So the sort
// compares integers that lie beside each other instead of texts scattered
// over the heap, and reads each text once a level; a shared prefix, however
// long, costs one pass. Texts whose keys stay equal to their ends are put in
// order by CompareText itself. A short range is sorted by insertion on its
// keys, on the stack; a longer one takes 32 bytes an item beside the range
// while it sorts, and a range or run of 1024 or more, sorted by radix on its
// keys, 16 more while it does.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/AnsiString.h"

static_assert(std::endian::native == std::endian::little, "keys are read as little-endian words");

// Eight folded bytes of a text from `from` on, zero past its end, as an
// integer that compares as those bytes do. Inline: a level takes one of
// each item, and most have eight bytes left to load at once.
inline std::uint64_t TextKey(std::string_view text, std::size_t from) {
    std::uint64_t word = 0;
    if (from + 8 <= text.size()) std::memcpy(&word, text.data() + from, 8);
    else if (from < text.size()) std::memcpy(&word, text.data() + from, text.size() - from);
    // The first byte the highest, so that integers compare as the bytes do.
    return __builtin_bswap64(FoldChars(word));
}
// How many leading characters the two texts share, case folded.
std::size_t SharedFoldedPrefix(std::string_view a, std::string_view b);

namespace text_sort {

// An item by its place in the range before sorting, which also breaks ties,
// and its text's length (at most UINT32_MAX), read once: the runs of equal
// keys are told apart by it without reading the texts again.
struct TEntry {
    std::uint64_t Key;
    std::uint32_t Position;
    std::uint32_t Length;
};

inline constexpr std::ptrdiff_t Short = 64;   // sorted by insertion on the stack below this
inline constexpr std::ptrdiff_t Long = 1024;  // sorted by radix from this on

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

// By radix, a byte of the key a pass, skipping the bytes all keys share.
// Stable, so entries already in the order of their positions stay in it
// within equal keys.
inline void RadixSort(TEntry* first, TEntry* last) {
    const std::size_t count = static_cast<std::size_t>(last - first);
    std::vector<std::uint32_t> counts(8 * 256, 0);
    for (const TEntry* e = first; e != last; ++e)
        for (int digit = 0; digit < 8; ++digit) ++counts[digit * 256 + ((e->Key >> (8 * digit)) & 0xFF)];
    std::vector<TEntry> scratch(count);
    TEntry *from = first, *to = scratch.data();
    for (int digit = 0; digit < 8; ++digit) {
        std::uint32_t* slot = counts.data() + digit * 256;
        if (slot[(first->Key >> (8 * digit)) & 0xFF] == count) continue;
        for (std::uint32_t b = 0, sum = 0; b < 256; ++b) {
            const std::uint32_t inBucket = slot[b];
            slot[b] = sum;  // where the bucket starts
            sum += inBucket;
        }
        for (const TEntry* e = from; e != from + count; ++e) to[slot[(e->Key >> (8 * digit)) & 0xFF]++] = *e;
        std::swap(from, to);
    }
    if (from != first) std::copy(from, from + count, first);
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
    else if (last - first < Long)
        std::sort(first, last, [](const TEntry& a, const TEntry& b) { return KeyBefore(a, b); });
    else RadixSort(first, last);
    const std::size_t next = from + 8;
    for (TEntry* run = first; run != last;) {
        TEntry* end = run + 1;
        bool goesOn = run->Length > next;
        for (; end != last && end->Key == run->Key; ++end) goesOn = goesOn || end->Length > next;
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
    // The texts gathered beside the entries in the range's order, so that a
    // level reads an item's text in one step rather than through the item.
    TEntry entriesOnStack[text_sort::Short];
    std::string_view textsOnStack[text_sort::Short];
    std::vector<TEntry> entriesOnHeap;
    std::vector<std::string_view> textsOnHeap;
    TEntry* order = entriesOnStack;
    std::string_view* texts = textsOnStack;
    if (count > std::size(entriesOnStack)) {
        entriesOnHeap.resize(count);
        textsOnHeap.resize(count);
        order = entriesOnHeap.data();
        texts = textsOnHeap.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        texts[i] = std::string_view(textOf(first[i]));
        order[i] = {0, static_cast<std::uint32_t>(i),
                    static_cast<std::uint32_t>(std::min<std::size_t>(texts[i].size(), UINT32_MAX))};
    }
    auto text = [&](const TEntry& e) { return texts[e.Position]; };
    text_sort::SortFrom(order, order + count, 0, text);
    text_sort::PlaceInOrder(first, order, count);
}
