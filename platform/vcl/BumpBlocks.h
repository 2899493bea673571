// Memory handed out end to end from blocks that are freed all at once: the
// storage of a tree's captions and child arrays, which live and die with
// the tree. Clear may keep the blocks for what is taken next, so that a
// tree built again reuses its memory instead of giving it back to the
// system and faulting it in again page by page. Under AddressSanitizer
// what is not taken stays poisoned, so a pointer kept past Clear is caught.
#pragma once

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class TBumpBlocks {
public:
    TBumpBlocks() = default;
    TBumpBlocks(const TBumpBlocks&) = delete;
    TBumpBlocks& operator=(const TBumpBlocks&) = delete;
    TBumpBlocks(TBumpBlocks&& other) noexcept { *this = std::move(other); }
    TBumpBlocks& operator=(TBumpBlocks&& other) noexcept {
        if (this == &other) return *this;
        Unpoison(0);
        FBlocks = std::move(other.FBlocks);
        FCurrent = std::exchange(other.FCurrent, 0);
        FUsed = std::exchange(other.FUsed, 0);
        other.FBlocks.clear();
        return *this;
    }
    ~TBumpBlocks() { Unpoison(0); }

    // `bytes` (not 0) at a multiple of `align` (a power of two up to 16),
    // valid until Clear or the blocks go.
    void* Take(std::size_t bytes, std::size_t align) {
        std::size_t at = (FUsed + align - 1) & ~(align - 1);
        if (FBlocks.empty() || at + bytes > FBlocks[FCurrent].Size) {
            NextBlock(bytes);
            at = 0;
        }
        FUsed = at + bytes;
        std::byte* taken = FBlocks[FCurrent].Bytes.get() + at;
        ASAN_UNPOISON_MEMORY_REGION(taken, bytes);
        return taken;
    }

    // Forgets everything taken; keepBlocks keeps the blocks for what is taken next.
    void Clear(bool keepBlocks) {
        for (const TBlock& block : FBlocks) ASAN_POISON_MEMORY_REGION(block.Bytes.get(), block.Size);
        FCurrent = 0;
        FUsed = 0;
        if (!keepBlocks) FreeUnused();
    }
    // Frees the kept blocks that nothing has been taken from since.
    void FreeUnused() {
        std::size_t kept = std::min(FUsed > 0 ? FCurrent + 1 : FCurrent, FBlocks.size());
        Unpoison(kept);
        FBlocks.resize(kept);
        if (FUsed > 0) return;
        // The block being taken from went; the last one left counts as full.
        FCurrent = FBlocks.empty() ? 0 : FBlocks.size() - 1;
        FUsed = FBlocks.empty() ? 0 : FBlocks.back().Size;
    }

private:
    // Blocks double from the first size to the last, as the node arena's do.
    static constexpr std::size_t FirstBlock = 1024;
    static constexpr std::size_t LastBlock = 64 * 1024;

    struct TBlock {
        std::unique_ptr<std::byte[]> Bytes;
        std::size_t Size;
    };

    // Moves on to the next kept block, or to a new one, with room for `needed` bytes.
    void NextBlock(std::size_t needed) {
        if (FUsed > 0) ++FCurrent;  // the current one is in use
        while (FCurrent < FBlocks.size() && FBlocks[FCurrent].Size < needed) {
            ASAN_UNPOISON_MEMORY_REGION(FBlocks[FCurrent].Bytes.get(), FBlocks[FCurrent].Size);
            FBlocks.erase(FBlocks.begin() + static_cast<std::ptrdiff_t>(FCurrent));
        }
        if (FCurrent == FBlocks.size()) {
            std::size_t size = FBlocks.empty() ? FirstBlock : std::min(FBlocks.back().Size * 2, LastBlock);
            size = std::max(size, needed);
            FBlocks.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
            ASAN_POISON_MEMORY_REGION(FBlocks.back().Bytes.get(), size);
        }
    }

    // Blocks from `first` on are about to be freed.
    void Unpoison(std::size_t first) {
        for (std::size_t i = first; i < FBlocks.size(); ++i)
            ASAN_UNPOISON_MEMORY_REGION(FBlocks[i].Bytes.get(), FBlocks[i].Size);
    }

    std::vector<TBlock> FBlocks;
    std::size_t FCurrent = 0;  // the block being taken from; those after it are kept, unused
    std::size_t FUsed = 0;     // bytes taken from it
};
