// The distinct texts of a snapshot, each kept once and named by a small id:
// a million objects hold far fewer distinct values than properties, so a
// property stores two ids instead of two strings.
//
// Made for being filled in slices of an idle moment: the texts go into
// chunks that never move, and the index grows by moving its entries over
// a few at a time as texts are added, so that no one call copies it all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "snapshot/PagedArray.h"

using TTextId = std::uint32_t;

class TCTextPool {
public:
    // Id 0 is the empty text, present from the start.
    TCTextPool();

    // The id of a text, adding it when it is new.
    TTextId Intern(std::string_view text);
    // The id of a text already held, or nothing.
    bool Find(std::string_view text, TTextId& id) const;
    // No range test: ids come from this pool.
    std::string_view Text(TTextId id) const;
    std::size_t Count() const { return FStarts.size(); }
    // What the pool holds beyond the texts' own bytes: its index, where
    // each text starts, and what its chunks have room for still.
    std::size_t OverheadBytes() const;
    // The texts' own bytes, with the length each one is written after.
    std::size_t TextBytes() const { return FTextBytes; }
    // Room for this many texts in all, so that where they start never moves.
    void Reserve(std::size_t texts);

private:
    // A slot holds the text's hash in its high half and its id + 1 in its
    // low half; 0 is a free slot.
    using TSlot = std::uint64_t;
    struct TTable {
        TPagedArray<TSlot> Slots;
        std::size_t Find(std::string_view text, std::uint32_t hash, const TCTextPool& pool) const;
        void Put(TSlot slot);
    };

    void Grow();
    void MoveSome();
    TTextId Add(std::string_view text, std::uint32_t hash);

    // Texts are kept in chunks of ChunkBytes; one longer than that takes as
    // many as it needs, the first holding it and the rest left null, so that
    // a text's start is one 32-bit place: chunk << ChunkBits | offset.
    static constexpr int ChunkBits = 20;
    static constexpr std::size_t ChunkBytes = std::size_t{1} << ChunkBits;
    std::vector<std::unique_ptr<char[]>> FChunks;
    std::size_t FChunkUsed = 0;  // of the last chunk
    std::size_t FTextBytes = 0;
    TPagedArray<std::uint32_t> FStarts;  // by id
    TTable FIndex;
    TTable FOldIndex;        // while its entries move to FIndex
    std::size_t FMoved = 0;  // of FOldIndex's slots
};
