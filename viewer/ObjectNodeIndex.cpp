#include "viewer/ObjectNodeIndex.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace {

constexpr std::size_t FirstCollected = 1024;

std::uintptr_t EntryOf(TTreeNode* node, std::uintptr_t known) { return reinterpret_cast<std::uintptr_t>(node) | known; }

}  // namespace

// The room of the entries goes on to the collecting.
void TObjectNodeIndex::Clear() {
    FCollected = std::move(FEntries);
    FCollected.clear();
    FEntries = std::vector<TEntry>();
    FCount = -1;
}

void TObjectNodeIndex::Collect(TTreeNode* node, bool home) {
    // Room for the objects of a small tree at once, rather than ten arrays doubling up to it.
    if (FCollected.capacity() == 0) FCollected.reserve(FirstCollected);
    FCollected.push_back({node->GetData(), EntryOf(node, home ? Home : NoHome)});
}

// What was collected becomes the entries, in place; entries a lookup made
// meanwhile by a scan go.
void TObjectNodeIndex::Complete(const TTreeNodes& nodes) {
    FEntries = std::move(FCollected);
    FCollected = std::vector<TEntry>();
    Make(true);
    FCount = nodes.GetCount();
    FRemovals = nodes.GetRemovalCount();
}

// Scanned in absolute order, which the buckets keep, so the first home
// among an object's entries is its home; what is being collected stays apart.
void TObjectNodeIndex::Refresh(const TTreeNodes& nodes) {
    if (FCount == nodes.GetCount() && FRemovals == nodes.GetRemovalCount()) return;
    FEntries.clear();
    for (int i = 0; i < nodes.GetCount(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        if (const void* object = node->GetData()) FEntries.push_back({object, EntryOf(node, Untested)});
    }
    Make(false);
    FCount = nodes.GetCount();
    FRemovals = nodes.GetRemovalCount();
}

// Two stable counting sorts: into parts of consecutive buckets by the top
// bits first, each pass writing to a few hundred places at once rather
// than to a million, into a scratch array; then each part by bucket back
// into the entries, where it fits the caches. To merge, each bucket is then
// sorted by object and each object's entries merged into one; the buckets
// are packed towards the front in place.
void TObjectNodeIndex::Make(bool merge) {
    const std::size_t count = FEntries.size();
    // The power of two at or above half the entries: two to a bucket at most, on the average.
    const std::size_t half = std::max<std::size_t>(count / 2, 2);
    const int bucketBits = std::bit_width(half - 1);
    FShift = 64 - bucketBits;
    const int partBits = std::min(bucketBits, 8);
    const std::size_t buckets = std::size_t{1} << bucketBits, parts = std::size_t{1} << partBits;
    const std::size_t perPart = buckets / parts;
    const int partShift = bucketBits - partBits;
    auto partOf = [&](const TEntry& e) { return BucketOf(e.Object) >> partShift; };

    // Freed at the end: the allocator keeps its pages for the next rebuild's.
    auto sorted = std::make_unique_for_overwrite<TEntry[]>(count);
    std::vector<std::uint32_t> partStart(parts + 1, 0);
    for (const TEntry& e : FEntries) ++partStart[partOf(e) + 1];
    for (std::size_t p = 0; p < parts; ++p) partStart[p + 1] += partStart[p];
    {
        std::vector<std::uint32_t> next(partStart.begin(), partStart.end() - 1);
        for (const TEntry& e : FEntries) sorted[next[partOf(e)]++] = e;
    }

    FStart.assign(buckets + 1, 0);
    std::vector<std::uint32_t> next(perPart);
    for (std::size_t p = 0; p < parts; ++p) {
        const TEntry* first = sorted.get() + partStart[p];
        const TEntry* last = sorted.get() + partStart[p + 1];
        // The part's buckets; start[perPart] is the next part's first.
        std::uint32_t* start = FStart.data() + p * perPart;
        for (const TEntry* e = first; e != last; ++e) ++start[BucketOf(e->Object) - p * perPart + 1];
        start[0] = partStart[p];
        for (std::size_t b = 0; b < perPart; ++b) start[b + 1] += start[b];
        std::copy(start, start + perPart, next.begin());
        for (const TEntry* e = first; e != last; ++e) FEntries[next[BucketOf(e->Object) - p * perPart]++] = *e;
    }

    std::size_t kept = 0;
    std::uint32_t bucketFirst = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        TEntry* first = FEntries.data() + bucketFirst;
        TEntry* last = FEntries.data() + FStart[b + 1];
        bucketFirst = FStart[b + 1];
        if (merge && last - first > 1) last = MergeObjects(first, last);
        // Packed towards the front; a bucket never moves past its own start.
        for (TEntry* e = first; e != last; ++e) FEntries[kept++] = *e;
        FStart[b + 1] = static_cast<std::uint32_t>(kept);
    }
    FEntries.resize(kept);
    KeepRoomFor(count);
}

// Each object's entries of a bucket merged into one: its first home in
// absolute order, or any of its nodes when it has no home. Returns the new
// end. Buckets are short: each entry is merged into the kept ones before it,
// and only a long bucket is sorted by object first.
TObjectNodeIndex::TEntry* TObjectNodeIndex::MergeObjects(TEntry* first, TEntry* last) {
    constexpr std::ptrdiff_t Short = 8;
    bool sorted = last - first > Short;
    if (sorted)
        std::sort(first, last,
                  [](const TEntry& x, const TEntry& y) { return std::less<const void*>()(x.Object, y.Object); });
    TEntry* out = first;
    for (TEntry* e = first; e != last; ++e) {
        TEntry* same = sorted ? (out != first && (out - 1)->Object == e->Object ? out - 1 : out)
                              : std::find_if(first, out, [&](const TEntry& k) { return k.Object == e->Object; });
        if (same == out) {
            *out++ = *e;
            continue;
        }
        bool keptIsHome = (same->Node & Bits) == Home;
        if ((e->Node & Bits) == Home && (!keptIsHome || NodeOf(e->Node)->ComesBefore(NodeOf(same->Node))))
            same->Node = e->Node;
    }
    return out;
}

// What the next tree most likely needs is what this one needed; what the
// collecting left beyond twice that goes.
void TObjectNodeIndex::KeepRoomFor(std::size_t entries) {
    const std::size_t wanted = std::max(entries, FirstCollected);
    if (FEntries.capacity() > 2 * wanted) {
        std::vector<TEntry> smaller;
        smaller.reserve(wanted);
        smaller.assign(FEntries.begin(), FEntries.end());
        FEntries.swap(smaller);
    }
    if (FStart.capacity() > 2 * FStart.size()) FStart.shrink_to_fit();
}

TTreeNode* TObjectNodeIndex::Find(const TTreeNodes& nodes, const void* object, const THomeTest& isHome) {
    Refresh(nodes);
    std::size_t b = BucketOf(object);
    for (std::uint32_t i = FStart[b]; i < FStart[b + 1]; ++i) {
        TEntry& entry = FEntries[i];
        if (entry.Object != object) continue;
        TTreeNode* node = NodeOf(entry.Node);
        if (node->GetData() != object) continue;
        if ((entry.Node & Bits) == Untested) entry.Node = EntryOf(node, isHome(node) ? Home : NoHome);
        if ((entry.Node & Bits) == Home) return node;
    }
    return nullptr;
}

bool TObjectNodeIndex::Holds(const TTreeNodes& nodes, const void* object) {
    Refresh(nodes);
    std::size_t b = BucketOf(object);
    for (std::uint32_t i = FStart[b]; i < FStart[b + 1]; ++i)
        if (FEntries[i].Object == object && NodeOf(FEntries[i].Node)->GetData() == object) return true;
    return false;
}

TTreeNode* TObjectNodeIndex::Scan(const TTreeNodes& nodes, const void* object, const THomeTest& isHome) {
    for (int i = 0; i < nodes.GetCount(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        if (node->GetData() == object && isHome(node)) return node;
    }
    return nullptr;
}

std::size_t TObjectNodeIndex::Bytes() const {
    return (FCollected.capacity() + FEntries.capacity()) * sizeof(TEntry) + FStart.capacity() * sizeof(std::uint32_t);
}
