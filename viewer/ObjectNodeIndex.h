// The home node of each object in a tree view, in constant time: the first
// node in absolute order that holds the object and passes the home test
// (for the viewer: is no reference node); and whether any node holds it.
//
// The viewer's build hands every object node to the index as it makes it,
// already knowing whether it may be a home (Collect), and completes the
// index once the tree is sorted, so the first lookup after a rebuild costs
// what any other does. The index answers for the nodes it was completed
// with: when the tree has gained or lost nodes since (or was never
// collected), the next question indexes it anew by a scan in absolute
// order that reads the nodes' data pointers only, never the objects, and
// a node is put to the home test only when its object is looked up. So a
// tree changed behind the index's back never gets a stale answer.
//
// The entries are collected into the array the index is then made of, and
// a cleared index keeps that room for the next tree, which is most often
// the same tree built again; a tree that needs less than half of it gives
// the rest back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/TreeView.h"

class TObjectNodeIndex {
public:
    // Whether a node that holds an object may be that object's home.
    using THomeTest = std::function<bool(TTreeNode*)>;

    // Forgets the nodes and starts collecting those of a new tree.
    void Clear();
    // A node that holds an object, made by the build, and whether it may be
    // the object's home.
    void Collect(TTreeNode* node, bool home);
    // The collected nodes are the tree's nodes that hold objects, in any order.
    void Complete(const TTreeNodes& nodes);

    // The home node of the object among the nodes, or null.
    TTreeNode* Find(const TTreeNodes& nodes, const void* object, const THomeTest& isHome);
    // Whether any node holds the object.
    bool Holds(const TTreeNodes& nodes, const void* object);
    // The home by a scan of the nodes in absolute order, which the index is
    // checked and measured against.
    static TTreeNode* Scan(const TTreeNodes& nodes, const void* object, const THomeTest& isHome);

    // Bytes the index holds, for the benchmarks.
    std::size_t Bytes() const;

private:
    // An entry is a node with two bits of what is known of it, beside the
    // object the node held when it was indexed.
    enum : std::uintptr_t { Home = 0, NoHome = 1, Untested = 2, Bits = 3 };
    struct TEntry {
        const void* Object;
        std::uintptr_t Node;
    };

    // Indexes the nodes anew unless the entries are theirs.
    void Refresh(const TTreeNodes& nodes);
    // The entries by bucket, each object's once when `merge` (its first
    // home, or any node when it has no home), otherwise every node of an
    // object in the order collected.
    void Make(bool merge);
    static TEntry* MergeObjects(TEntry* first, TEntry* last);
    void KeepRoomFor(std::size_t entries);
    static TTreeNode* NodeOf(std::uintptr_t entry) {
        return reinterpret_cast<TTreeNode*>(entry & ~std::uintptr_t{Bits});
    }
    // Fibonacci hashing of the address; the top bits are the best mixed.
    std::size_t BucketOf(const void* object) const {
        return static_cast<std::size_t>(((reinterpret_cast<std::uintptr_t>(object) >> 3) * 0x9E3779B97F4A7C15ull) >>
                                        FShift);
    }

    // Collected in any order, then made into the entries in place: bucket
    // b's entries are FEntries[FStart[b] .. FStart[b + 1]).
    std::vector<TEntry> FCollected;
    std::vector<TEntry> FEntries;
    std::vector<std::uint32_t> FStart;
    int FShift = 63;
    // The tree the entries are for: its node count and removals then; -1
    // while there are none.
    int FCount = -1;
    std::uint64_t FRemovals = 0;
};
