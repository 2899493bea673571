#include "viewer/ObjectNodeIndex.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t FirstCollected = 1024;

std::uintptr_t EntryOf(TTreeNode* node, std::uintptr_t known) { return reinterpret_cast<std::uintptr_t>(node) | known; }

}  // namespace

void TObjectNodeIndex::Clear() {
    // Not = {}, which assigns an empty list and keeps the room.
    FCollected = std::vector<TCandidate>();
    FEntries = std::vector<std::uintptr_t>();
    FStart = std::vector<std::uint32_t>();
    FCount = -1;
}

void TObjectNodeIndex::Collect(TTreeNode* node, bool home) {
    // Room for the objects of a small tree at once, rather than ten arrays doubling up to it.
    if (FCollected.empty()) FCollected.reserve(FirstCollected);
    FCollected.push_back({node->GetData(), EntryOf(node, home ? Home : NoHome)});
}

void TObjectNodeIndex::Complete(const TTreeNodes& nodes) {
    Make(FCollected, true);
    FCount = nodes.GetCount();
    FRemovals = nodes.GetRemovalCount();
}

// Collected in absolute order, so the first home among an object's entries is its home.
void TObjectNodeIndex::Refresh(const TTreeNodes& nodes) {
    if (FCount == nodes.GetCount() && FRemovals == nodes.GetRemovalCount()) return;
    std::vector<TCandidate> candidates;
    for (int i = 0; i < nodes.GetCount(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        if (const void* object = node->GetData()) candidates.push_back({object, EntryOf(node, Untested)});
    }
    Make(candidates, false);
    FCount = nodes.GetCount();
    FRemovals = nodes.GetRemovalCount();
}

// Two stable counting sorts: into parts of consecutive buckets by the top
// bits first, each pass writing to a few hundred places at once rather
// than to a million, then each part by bucket where it fits the caches.
// To merge, each bucket is then sorted by object and each object's
// entries merged into one.
void TObjectNodeIndex::Make(std::vector<TCandidate>& candidates, bool merge) {
    // The power of two at or above half the candidates: two to a bucket at most, on the average.
    const std::size_t half = std::max<std::size_t>(candidates.size() / 2, 2);
    const int bucketBits = std::bit_width(half - 1);
    FShift = 64 - bucketBits;
    const int partBits = std::min(bucketBits, 8);
    const std::size_t buckets = std::size_t{1} << bucketBits, parts = std::size_t{1} << partBits;
    const std::size_t perPart = buckets / parts;
    const int partShift = bucketBits - partBits;
    auto partOf = [&](const TCandidate& c) { return BucketOf(c.Object) >> partShift; };

    std::vector<TCandidate> sorted(candidates.size());
    std::vector<std::uint32_t> partStart(parts + 1, 0);
    for (const TCandidate& c : candidates) ++partStart[partOf(c) + 1];
    for (std::size_t p = 0; p < parts; ++p) partStart[p + 1] += partStart[p];
    {
        std::vector<std::uint32_t> next(partStart.begin(), partStart.end() - 1);
        for (const TCandidate& c : candidates) sorted[next[partOf(c)]++] = c;
    }
    candidates = std::vector<TCandidate>();

    FStart.assign(buckets + 1, 0);
    std::vector<TCandidate> part;
    std::vector<std::uint32_t> next(perPart);
    for (std::size_t p = 0; p < parts; ++p) {
        TCandidate* first = sorted.data() + partStart[p];
        TCandidate* last = sorted.data() + partStart[p + 1];
        std::uint32_t* start =
            FStart.data() + p * perPart;  // the part's buckets; start[perPart] is the next part's first
        for (TCandidate* c = first; c != last; ++c) ++start[BucketOf(c->Object) - p * perPart + 1];
        start[0] = partStart[p];
        for (std::size_t b = 0; b < perPart; ++b) start[b + 1] += start[b];
        part.assign(first, last);
        for (std::size_t b = 0; b < perPart; ++b) next[b] = start[b] - partStart[p];
        for (const TCandidate& c : part) first[next[BucketOf(c.Object) - p * perPart]++] = c;
    }

    std::size_t kept = 0;
    std::uint32_t bucketFirst = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        TCandidate* first = sorted.data() + bucketFirst;
        TCandidate* last = sorted.data() + FStart[b + 1];
        bucketFirst = FStart[b + 1];
        if (merge && last - first > 1) last = MergeObjects(first, last);
        // Packed towards the front; a bucket never moves past its own start.
        for (TCandidate* c = first; c != last; ++c) sorted[kept++].Entry = c->Entry;
        FStart[b + 1] = static_cast<std::uint32_t>(kept);
    }
    FEntries.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) FEntries[i] = sorted[i].Entry;
}

// Each object's entries of a bucket merged into one: its first home in
// absolute order, or any of its nodes when it has no home. Returns the new
// end. Buckets are short: each entry is merged into the kept ones before it,
// and only a long bucket is sorted by object first.
TObjectNodeIndex::TCandidate* TObjectNodeIndex::MergeObjects(TCandidate* first, TCandidate* last) {
    constexpr std::ptrdiff_t Short = 8;
    bool sorted = last - first > Short;
    if (sorted)
        std::sort(first, last, [](const TCandidate& x, const TCandidate& y) {
            return std::less<const void*>()(x.Object, y.Object);
        });
    TCandidate* out = first;
    for (TCandidate* c = first; c != last; ++c) {
        TCandidate* same = sorted
                               ? (out != first && (out - 1)->Object == c->Object ? out - 1 : out)
                               : std::find_if(first, out, [&](const TCandidate& k) { return k.Object == c->Object; });
        if (same == out) {
            *out++ = *c;
            continue;
        }
        bool keptIsHome = (same->Entry & Bits) == Home;
        if ((c->Entry & Bits) == Home && (!keptIsHome || NodeOf(c->Entry)->ComesBefore(NodeOf(same->Entry))))
            same->Entry = c->Entry;
    }
    return out;
}

TTreeNode* TObjectNodeIndex::Find(const TTreeNodes& nodes, const void* object, const THomeTest& isHome) {
    Refresh(nodes);
    std::size_t b = BucketOf(object);
    for (std::uint32_t i = FStart[b]; i < FStart[b + 1]; ++i) {
        std::uintptr_t& entry = FEntries[i];
        TTreeNode* node = NodeOf(entry);
        if (node->GetData() != object) continue;
        if ((entry & Bits) == Untested) entry = EntryOf(node, isHome(node) ? Home : NoHome);
        if ((entry & Bits) == Home) return node;
    }
    return nullptr;
}

bool TObjectNodeIndex::Holds(const TTreeNodes& nodes, const void* object) {
    Refresh(nodes);
    std::size_t b = BucketOf(object);
    for (std::uint32_t i = FStart[b]; i < FStart[b + 1]; ++i)
        if (NodeOf(FEntries[i])->GetData() == object) return true;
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
    return FCollected.capacity() * sizeof(TCandidate) + FEntries.capacity() * sizeof(std::uintptr_t) +
           FStart.capacity() * sizeof(std::uint32_t);
}
