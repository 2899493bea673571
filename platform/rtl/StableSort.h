// std::stable_sort for the short ranges that dominate (the children of most
// tree nodes, the class-typed properties of an object): they are sorted in
// place by insertion, without the buffer std::stable_sort allocates.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

template <class It, class Less>
void StableSort(It first, It last, Less less) {
    constexpr std::ptrdiff_t Short = 16;
    if (last - first > Short) return std::stable_sort(first, last, less);
    for (It i = first; i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}
