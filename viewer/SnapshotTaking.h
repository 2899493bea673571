// Taking a snapshot of the viewer's tree as it is shown: every object node
// in absolute order (home and reference nodes alike, so that every node's
// path is in it), with the value text of each published property of its
// object. It goes in slices at idle moments, as the search does: the first
// reads FirstSliceNodes nodes and each further one twice as many, each
// ending once the clock has passed its deadline. Once the tree it reads is
// forgotten (rebuilt, or a shown object destroyed) it stops and keeps
// nothing.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plist/PList.h"
#include "snapshot/Snapshot.h"
#include "viewer/ObjectTree.h"

// A node's path as snapshots write it (TCSnapshot::PathOf), and the node
// at such a path: the first whose text matches at each level, or null.
std::string SnapshotPathOf(const TTreeNode* node);
TTreeNode* NodeAtSnapshotPath(const TTreeNodes& nodes, std::string_view path);

class TCSnapshotTaking {
public:
    enum class TState { Running, Done, Cancelled, Dropped };
    static constexpr int FirstSliceNodes = 16;
    using TClock = std::function<std::int64_t()>;

    TCSnapshotTaking(const TCObjectTree& tree, TClock clock);

    // One slice; true while more is left.
    bool Slice(std::int64_t deadline);
    // Runs to the end without a deadline: what the benchmarks and tests do.
    void Run();
    void Cancel();

    TState State() const { return FState; }
    bool Running() const { return FState == TState::Running; }
    bool DroppedForDestroyedObject() const { return FDroppedForDestruction; }
    int Position() const { return FNext; }
    int Total() const { return FTotal; }
    // The snapshot once Done (null before, and once taken away).
    std::unique_ptr<TCSnapshot> TakeSnapshot();

private:
    void ReadNode(const TTreeNode* node);
    bool DropIfStale();

    const TCObjectTree& FTree;
    TClock FClock;
    unsigned FGeneration;
    TState FState = TState::Running;
    bool FDroppedForDestruction = false;
    int FNext = 0;
    int FTotal;
    int FSliceNodes = FirstSliceNodes;
    std::unique_ptr<TCSnapshot> FSnapshot;
    // By level, the snapshot's object at or nearest above the node last
    // read there: a node's parent in the snapshot is its level's above it.
    std::vector<std::uint32_t> FNearest;
    // What every object of a class shares: its published properties in
    // name order, their names' ids and the class name's, worked out once a
    // class.
    struct TClassTexts {
        std::vector<PPropInfo> Properties;
        std::vector<TTextId> Names;
        TTextId ClassName;
    };
    const TClassTexts& TextsOf(TClass cls, TObject* object);
    std::unordered_map<TClass, TClassTexts> FClasses;
    TClass FLastClass = nullptr;
    const TClassTexts* FLastTexts = nullptr;
    TCPropInfoList FProperties;  // what a class's list is made with
};
