/*
 * Intern looks a text up by its hash in both indexes; when it is in neither, Add writes it at the
 * end of the last chunk, notes its start under the next id and puts a slot in the index. Text goes
 * the other way, from an id through FStarts to the bytes. Each Add also moves a few slots out of
 * the old index, and Grow relies on that index being drained before the current one is three
 * quarters full.
 */
#include "snapshot/TextPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// A power of two, which Grow keeps by doubling, so that size - 1 can serve as the mask that wraps
// a probe.
constexpr std::size_t FirstSlots = 1024;
// The index grows once three quarters of it are taken: probes stay short,
// as the hash in each slot spares reading a text that only shares its place.
constexpr std::size_t GrowAtQuarters = 3;
// Old slots moved with each text added: the old index is emptied before a
// quarter of the new one is filled.
constexpr std::size_t MovesPerAdd = 8;

std::uint32_t HashOf(std::string_view text) {
    const std::size_t hash = std::hash<std::string_view>{}(text);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

std::uint32_t HashPart(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }
// The cast drops the hash half; a low half of 1 gives id 0.
TTextId IdPart(std::uint64_t slot) { return static_cast<TTextId>(slot) - 1; }

// A text is written after its length, 7 bits a byte, low bits first.
std::size_t WriteLength(char* at, std::size_t length) {
    std::size_t n = 0;
    // The loop runs at least once, so length 0 still takes a byte. 300 becomes 0xAC 0x02: its low
    // 7 bits, 0x2C, with the top bit set as more follows, then 300 >> 7 = 2.
    do {
        const auto low = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        at[n++] = static_cast<char>(low | (length ? 0x80 : 0));
    } while (length);
    return n;
}

// Must agree with WriteLength, as Add makes room by this count: 127 takes one byte, 128 two.
std::size_t LengthBytes(std::size_t length) {
    std::size_t n = 1;
    while (length >>= 7) ++n;
    return n;
}

}  // namespace

TCTextPool::TCTextPool() {
    FIndex.Slots = TPagedArray<TSlot>::Zeroed(FirstSlots);
    Intern({});
}

std::string_view TCTextPool::Text(TTextId id) const {
    // A start of 0x00300010 is chunk 3, offset 16.
    const std::uint32_t start = FStarts[id];
    const char* at = FChunks[start >> ChunkBits].get() + (start & (ChunkBytes - 1));
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    return {at, length};
}

// Gives the place of the text or, if it is absent, of the first free slot on its path; the caller
// tells them apart by the slot being 0. The loop ends because the index is never full.
std::size_t TCTextPool::TTable::Find(std::string_view text, std::uint32_t hash, const TCTextPool& pool) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const TSlot slot = Slots[at];
        if (slot == 0 || (HashPart(slot) == hash && pool.Text(IdPart(slot)) == text)) return at;
    }
}

// Compares nothing, so the text must not be in this table yet. The hash comes from the slot, so
// moving a slot reads no text.
void TCTextPool::TTable::Put(TSlot slot) {
    const std::size_t mask = Slots.size() - 1;
    std::size_t at = HashPart(slot) & mask;
    while (Slots[at] != 0) at = (at + 1) & mask;
    Slots[at] = slot;
}

bool TCTextPool::Find(std::string_view text, TTextId& id) const {
    const std::uint32_t hash = HashOf(text);
    // While entries move, a text may be in either index. Moved slots are not cleared from the old
    // one, so its probe paths stay unbroken.
    for (const TTable* table : {&FIndex, &FOldIndex}) {
        if (table->Slots.empty()) continue;
        if (const TSlot slot = table->Slots[table->Find(text, hash, *this)]; slot != 0) {
            id = IdPart(slot);
            return true;
        }
    }
    return false;
}

TTextId TCTextPool::Intern(std::string_view text) {
    TTextId id = 0;
    if (Find(text, id)) return id;
    return Add(text, HashOf(text));
}

TTextId TCTextPool::Add(std::string_view text, std::uint32_t hash) {
    // Both limits are tested before anything changes, so a refused text leaves the pool as it was.
    if (Count() >= UINT32_MAX - 1) throw std::length_error("a snapshot holds at most 4 billion distinct texts");
    const std::size_t bytes = LengthBytes(text.size()) + text.size();
    if (FChunks.empty() || FChunkUsed + bytes > ChunkBytes) {
        const std::size_t chunks = (bytes + ChunkBytes - 1) / ChunkBytes;
        if (FChunks.size() + chunks > (std::size_t{1} << (32 - ChunkBits)))
            throw std::length_error("a snapshot holds at most 4 GB of distinct texts");
        FChunks.push_back(std::make_unique<char[]>(chunks * ChunkBytes));
        // For a text of 2.5 chunks, chunks is 3: one allocation and two null entries, and the
        // index of the first is size - 1 - 2.
        FChunks.resize(FChunks.size() + chunks - 1);
        FChunkUsed = 0;
    }
    // The first of the chunks a long text took.
    const std::size_t chunk = FChunks.size() - 1 - (bytes > ChunkBytes ? (bytes - 1) / ChunkBytes : 0);
    char* at = FChunks[chunk].get() + FChunkUsed;
    const std::size_t lengthBytes = WriteLength(at, text.size());
    if (!text.empty()) std::memcpy(at + lengthBytes, text.data(), text.size());
    const auto id = static_cast<TTextId>(Count());
    FStarts.push_back(static_cast<std::uint32_t>((chunk << ChunkBits) | FChunkUsed));
    // A text of several chunks fills them.
    FChunkUsed = bytes > ChunkBytes ? ChunkBytes : FChunkUsed + bytes;
    FTextBytes += bytes;
    FIndex.Put((static_cast<std::uint64_t>(hash) << 32) | (id + 1));
    MoveSome();
    // With 1024 slots this first holds at 769 texts. The old index then drains in 128 adds, long
    // before the 1537th text makes 2048 slots too few.
    if (4 * Count() > GrowAtQuarters * FIndex.Slots.size()) Grow();
    return id;
}

void TCTextPool::Grow() {
    // The old index is empty by now: its slots all moved while this one filled.
    FOldIndex.Slots = std::move(FIndex.Slots);
    FIndex.Slots = TPagedArray<TSlot>::Zeroed(FOldIndex.Slots.size() * 2);
    FMoved = 0;
}

void TCTextPool::MoveSome() {
    if (FOldIndex.Slots.empty()) return;
    const std::size_t end = std::min(FOldIndex.Slots.size(), FMoved + MovesPerAdd);
    for (; FMoved < end; ++FMoved)
        if (const TSlot slot = FOldIndex.Slots[FMoved]; slot != 0) FIndex.Put(slot);
    // Frees the old index; Find and MoveSome skip it from here on.
    if (FMoved == FOldIndex.Slots.size()) FOldIndex.Slots = TPagedArray<TSlot>();
}

void TCTextPool::Reserve(std::size_t texts) { FStarts.reserve(texts); }

std::size_t TCTextPool::OverheadBytes() const {
    const std::size_t chunkRoom = FChunks.empty() ? 0 : ChunkBytes - FChunkUsed;
    return FStarts.UsedBytes() + FIndex.Slots.UsedBytes() + FOldIndex.Slots.UsedBytes() + chunkRoom +
           FChunks.capacity() * sizeof(FChunks[0]);
}
