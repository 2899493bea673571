// The distinct texts of a snapshot, each kept once and named by a small id:
// a million objects hold a few thousand distinct values, so a property
// stores two ids instead of two strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    std::string_view Text(TTextId id) const { return {FChars.data() + FStarts[id], FStarts[id + 1] - FStarts[id]}; }
    std::size_t Count() const { return FStarts.size() - 1; }
    // What the pool holds beyond the texts' own bytes: its index and offsets.
    std::size_t OverheadBytes() const;
    std::size_t TextBytes() const { return FChars.size(); }
    void Reserve(std::size_t texts, std::size_t bytes);
    // Lets go of the room kept for more texts.
    void Compact();

private:
    std::size_t SlotOf(std::string_view text, std::size_t hash) const;
    void Grow();

    std::string FChars;                  // every text, one after another
    std::vector<std::uint64_t> FStarts;  // text i is FChars[FStarts[i], FStarts[i + 1])
    std::vector<TTextId> FSlots;         // open addressing: id + 1, 0 for free
    std::vector<std::uint32_t> FHashes;  // the low bits of each text's hash, by id
};
