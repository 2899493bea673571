// The children of a tree node: a growable array of pointers in 16 bytes (a
// std::vector takes 24), holding a single child in place of the array, so
// the nodes of a chain, and every leaf, need no array at all. The arrays
// come from the tree's TNodeArrays, which every call that may grow or free
// one is given; a list never frees its array by itself.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "vcl/BumpBlocks.h"

// Arrays of 2^n - 1 pointers for the child lists of one tree. Those up to
// a thousand places are cut from the tree's blocks and given back to a
// free list of their size, so building and clearing a tree of short lists
// takes no heap block for them; longer ones are heap blocks of their own,
// which the arrays keep account of, so that every array can go at once
// without a visit to the lists that hold them.
template <class T>
class TNodeArrays {
public:
    static constexpr std::uint32_t MaxPooled = 1023;

    TNodeArrays() = default;
    TNodeArrays(const TNodeArrays&) = delete;
    TNodeArrays& operator=(const TNodeArrays&) = delete;

    T** Take(std::uint32_t capacity) {
        if (capacity > MaxPooled) {
            FHeap.push_back(std::make_unique_for_overwrite<T*[]>(capacity));
            return FHeap.back().get();
        }
        void*& free = FFree[ClassOf(capacity)];
        if (!free) return static_cast<T**>(FBlocks.Take(capacity * sizeof(T*), alignof(T*)));
        T** array = static_cast<T**>(free);
        std::memcpy(&free, array, sizeof free);  // the next free array of the size, kept in its first place
        return array;
    }
    void Give(T** array, std::uint32_t capacity) {
        if (capacity > MaxPooled) {
            // Few, and the one given back is most often the last taken.
            auto held = std::find_if(FHeap.rbegin(), FHeap.rend(), [array](auto& a) { return a.get() == array; });
            std::swap(*held, FHeap.back());
            FHeap.pop_back();
            return;
        }
        void*& free = FFree[ClassOf(capacity)];
        std::memcpy(array, &free, sizeof free);
        free = array;
    }
    // Every array at once; keepBlocks keeps the blocks of the pooled ones
    // for the arrays taken next.
    void Clear(bool keepBlocks) {
        std::fill(std::begin(FFree), std::end(FFree), nullptr);
        FHeap.clear();
        FBlocks.Clear(keepBlocks);
    }
    void FreeUnused() { FBlocks.FreeUnused(); }

private:
    static std::size_t ClassOf(std::uint32_t capacity) { return static_cast<std::size_t>(std::bit_width(capacity)); }

    TBumpBlocks FBlocks;
    void* FFree[std::bit_width(MaxPooled) + 1] = {};
    std::vector<std::unique_ptr<T*[]>> FHeap;
};

template <class T>
class TNodeList {
public:
    using TArrays = TNodeArrays<T>;

    TNodeList() = default;
    TNodeList(const TNodeList&) = delete;
    TNodeList& operator=(const TNodeList&) = delete;

    std::size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    T** begin() { return Inline() ? &FOne : FMany; }
    T** end() { return begin() + FCount; }
    T* const* begin() const { return Inline() ? &FOne : FMany; }
    T* const* end() const { return begin() + FCount; }
    T* operator[](std::size_t i) const { return begin()[i]; }
    T* front() const { return begin()[0]; }
    T* back() const { return begin()[FCount - 1]; }

    void push_back(T* item, TArrays& arrays) {
        if (FCount == FCapacity) Grow(arrays);
        begin()[FCount++] = item;
    }
    // Returns where the item went, as std::vector::insert does.
    T** insert(T** at, T* item, TArrays& arrays) {
        std::size_t place = static_cast<std::size_t>(at - begin());
        if (FCount == FCapacity) Grow(arrays);
        T** items = begin();
        if (place < FCount) std::memmove(items + place + 1, items + place, (FCount - place) * sizeof(T*));
        items[place] = item;
        ++FCount;
        return items + place;
    }
    void erase(T** at) {
        std::memmove(at, at + 1, static_cast<std::size_t>(end() - at - 1) * sizeof(T*));
        --FCount;
    }
    void pop_back() { --FCount; }
    // Empty again, the array given back.
    void reset(TArrays& arrays) {
        if (!Inline()) arrays.Give(FMany, FCapacity);
        Forget();
    }
    // Empty again, the array left to whoever frees every array at once.
    void Forget() {
        FOne = nullptr;
        FCount = 0;
        FCapacity = 1;
    }

private:
    bool Inline() const { return FCapacity == 1; }
    // 1, 3, 7, 15...: an array of 2^n - 1 pointers and glibc's 8-byte
    // header fill a heap block of 2^(n+3) bytes with nothing to spare.
    void Grow(TArrays& arrays) {
        std::uint32_t capacity = FCapacity * 2 + 1;
        T** items = arrays.Take(capacity);
        std::copy(begin(), end(), items);
        if (!Inline()) arrays.Give(FMany, FCapacity);
        FMany = items;
        FCapacity = capacity;
    }

    union {
        T* FOne = nullptr;  // while the capacity is one
        T** FMany;
    };
    std::uint32_t FCount = 0;
    std::uint32_t FCapacity = 1;
};
