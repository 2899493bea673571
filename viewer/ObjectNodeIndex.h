// The home node of each object in a tree view, in constant time: the first
// node in absolute order that holds the object and passes the home test
// (for the viewer: is no reference node). The same answer as a scan of the
// nodes by absolute index, because the tree is built whole and never patched
// until it is cleared and built again.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/TreeView.h"

class TObjectNodeIndex {
public:
    // Whether a node that holds an object may be that object's home.
    using THomeTest = std::function<bool(TTreeNode*)>;

    // The home node of the object among the nodes, or null. The first call
    // after Clear indexes every node in one pass; so does a call that finds
    // the node count changed since then, so a lookup made while the tree is
    // still growing never answers from a stale table.
    TTreeNode* Find(const TTreeNodes& nodes, const void* object, const THomeTest& isHome);
    // Forgets the nodes; call it whenever the tree is cleared.
    void Clear();
    // The same answer by a scan of the nodes in absolute order, which the
    // index is checked and measured against.
    static TTreeNode* Scan(const TTreeNodes& nodes, const void* object, const THomeTest& isHome);

private:
    void Build(const TTreeNodes& nodes, const THomeTest& isHome);
    // The slot that holds the object's home, or the empty slot where it goes.
    TTreeNode*& Slot(const void* object);
    void Grow();

    // Open addressing with linear probing over home nodes (a node's data is
    // its key): a power of two in size, never more than half full.
    std::vector<TTreeNode*> FSlots;
    std::size_t FUsed = 0;
    int FIndexedCount = -1;  // the node count that was indexed; -1 while there is none
};
