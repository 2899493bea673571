// A growing array of plain records in pages of the system's own: growing
// moves the pages (mremap) rather than copying what they hold, so that a
// snapshot of a million objects, taken in slices of an idle moment, grows
// in one of them at no cost a slice would notice.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class TPagedArray {
    static_assert(std::is_trivially_copyable_v<T>, "pages are moved, not copied element by element");

public:
    TPagedArray() = default;
    TPagedArray(const TPagedArray&) = delete;
    TPagedArray& operator=(const TPagedArray&) = delete;
    TPagedArray(TPagedArray&& other) noexcept { *this = std::move(other); }
    TPagedArray& operator=(TPagedArray&& other) noexcept {
        if (this == &other) return *this;
        Release();
        FData = std::exchange(other.FData, nullptr);
        FSize = std::exchange(other.FSize, 0);
        FCapacity = std::exchange(other.FCapacity, 0);
        return *this;
    }
    ~TPagedArray() { Release(); }

    std::size_t size() const { return FSize; }
    std::size_t capacity() const { return FCapacity; }
    // The memory it takes: the pages up to its last record, as the pages
    // past it, never touched, take none.
    std::size_t UsedBytes() const { return PagesFor(FSize); }
    bool empty() const { return FSize == 0; }
    const T* data() const { return FData; }
    const T* begin() const { return FData; }
    const T* end() const { return FData + FSize; }
    const T& operator[](std::size_t i) const { return FData[i]; }
    T& operator[](std::size_t i) { return FData[i]; }
    T& back() { return FData[FSize - 1]; }

    void push_back(const T& value) {
        if (FSize == FCapacity) reserve(FCapacity ? 2 * FCapacity : 1);
        FData[FSize++] = value;
    }
    // `count` records of zero bytes, in pages that come cleared as they are
    // first touched: a big one costs no pass to clear it.
    static TPagedArray Zeroed(std::size_t count) {
        TPagedArray zeroed;
        zeroed.reserve(count);
        zeroed.FSize = count;
        return zeroed;
    }
    // Raises std::bad_alloc when the system has no pages for it.
    void reserve(std::size_t wanted) {
        if (wanted <= FCapacity) return;
        const std::size_t bytes = PagesFor(wanted);
        void* pages = FData ? ::mremap(FData, Bytes(), bytes, MREMAP_MAYMOVE)
                            : ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        FData = static_cast<T*>(pages);
        FCapacity = bytes / sizeof(T);
    }

private:
    static std::size_t PagesFor(std::size_t count) {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        return (count * sizeof(T) + page - 1) / page * page;
    }
    std::size_t Bytes() const { return PagesFor(FCapacity); }
    void Release() {
        if (FData) ::munmap(FData, Bytes());
        FData = nullptr;
        FSize = FCapacity = 0;
    }

    T* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
};
