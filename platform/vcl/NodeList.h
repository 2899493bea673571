// The children of a tree node: a growable array of pointers in 16 bytes (a
// std::vector takes 24), holding a single child in place of the array, so
// the nodes of a chain, and every leaf, need no heap block for it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

template <class T>
class TNodeList {
public:
    TNodeList() = default;
    TNodeList(const TNodeList&) = delete;
    TNodeList& operator=(const TNodeList&) = delete;
    ~TNodeList() { reset(); }

    std::size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    T** begin() { return Inline() ? &FOne : FMany; }
    T** end() { return begin() + FCount; }
    T* const* begin() const { return Inline() ? &FOne : FMany; }
    T* const* end() const { return begin() + FCount; }
    T* operator[](std::size_t i) const { return begin()[i]; }
    T* front() const { return begin()[0]; }
    T* back() const { return begin()[FCount - 1]; }

    void push_back(T* item) { insert(end(), item); }
    // Returns where the item went, as std::vector::insert does.
    T** insert(T** at, T* item) {
        std::size_t place = static_cast<std::size_t>(at - begin());
        if (FCount == FCapacity) Grow();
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
    // Empty again, the array freed.
    void reset() {
        if (!Inline()) delete[] FMany;
        FOne = nullptr;
        FCount = 0;
        FCapacity = 1;
    }

private:
    bool Inline() const { return FCapacity == 1; }
    // 1, 3, 7, 15...: an array of 2^n - 1 pointers and glibc's 8-byte
    // header fill a heap block of 2^(n+3) bytes with nothing to spare.
    void Grow() {
        std::uint32_t capacity = FCapacity * 2 + 1;
        T** items = new T*[capacity];
        std::copy(begin(), end(), items);
        if (!Inline()) delete[] FMany;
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
