#include "snapshot/TextPool.h"

#include <functional>

namespace {

std::size_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

TCTextPool::TCTextPool() : FStarts{0}, FSlots(1024, 0) { Intern({}); }

std::size_t TCTextPool::SlotOf(std::string_view text, std::size_t hash) const {
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const TTextId held = FSlots[slot];
        if (held == 0) return slot;
        if (FHashes[held - 1] == static_cast<std::uint32_t>(hash) && Text(held - 1) == text) return slot;
    }
}

TTextId TCTextPool::Intern(std::string_view text) {
    const std::size_t hash = HashOf(text);
    std::size_t slot = SlotOf(text, hash);
    if (FSlots[slot] != 0) return FSlots[slot] - 1;
    const auto id = static_cast<TTextId>(Count());
    FChars.append(text);
    FStarts.push_back(FChars.size());
    FHashes.push_back(static_cast<std::uint32_t>(hash));
    FSlots[slot] = id + 1;
    // Kept at most half full, so a probe ends soon.
    if (2 * Count() > FSlots.size()) Grow();
    return id;
}

bool TCTextPool::Find(std::string_view text, TTextId& id) const {
    const std::size_t slot = SlotOf(text, HashOf(text));
    if (FSlots[slot] == 0) return false;
    id = FSlots[slot] - 1;
    return true;
}

void TCTextPool::Grow() {
    std::vector<TTextId> slots(FSlots.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (TTextId id = 0; id < Count(); ++id) {
        // The slots never outnumber 2^32, so the stored low bits place a text as its whole hash would.
        std::size_t slot = FHashes[id] & mask;
        while (slots[slot] != 0) slot = (slot + 1) & mask;
        slots[slot] = id + 1;
    }
    FSlots = std::move(slots);
}

void TCTextPool::Reserve(std::size_t texts, std::size_t bytes) {
    FChars.reserve(bytes);
    FStarts.reserve(texts + 1);
    FHashes.reserve(texts);
}

std::size_t TCTextPool::OverheadBytes() const {
    return FStarts.capacity() * sizeof(std::uint64_t) + FSlots.capacity() * sizeof(TTextId) +
           FHashes.capacity() * sizeof(std::uint32_t);
}

void TCTextPool::Compact() {
    FChars.shrink_to_fit();
    FStarts.shrink_to_fit();
    FHashes.shrink_to_fit();
}
