// The captions of one tree's nodes, end to end in blocks that the tree owns
// (BumpBlocks.h): a caption takes no heap block of its own, and clearing
// the tree frees the captions a block at a time, or keeps the blocks for a
// tree built again at once. A caption that is replaced, or whose node is
// deleted, leaves its bytes behind; once more bytes are dead than alive
// (and enough to matter), the tree copies every live caption into a fresh
// store, so a tree edited for ever does not grow for ever.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "vcl/BumpBlocks.h"

class TNodeTexts {
public:
    // A copy of the text in the store, valid until Clear or the store goes.
    std::string_view Add(std::string_view text) { return Add({&text, 1}, text.size()); }
    // The same of the pieces end to end, `length` bytes in all.
    std::string_view Add(std::span<const std::string_view> pieces, std::size_t length) {
        if (length == 0) return {"", 0};
        auto* at = static_cast<char*>(FBlocks.Take(length, 1));
        char* end = at;
        for (std::string_view piece : pieces) {
            std::memcpy(end, piece.data(), piece.size());
            end += piece.size();
        }
        FLive += length;
        return {at, length};
    }
    // A text of the store is no longer used.
    void Release(std::string_view text) {
        FLive -= text.size();
        FDead += text.size();
    }
    bool WantsCompacting() const { return FDead > FLive && FDead >= CompactFrom; }
    // Bytes of the texts in use.
    std::size_t Live() const { return FLive; }

    // Forgets every text; keepBlocks keeps the blocks for the texts added next.
    void Clear(bool keepBlocks) {
        FBlocks.Clear(keepBlocks);
        FLive = FDead = 0;
    }
    void FreeUnused() { FBlocks.FreeUnused(); }

private:
    static constexpr std::size_t CompactFrom = 64 * 1024;

    TBumpBlocks FBlocks;
    std::size_t FLive = 0;
    std::size_t FDead = 0;
};
