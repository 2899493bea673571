// A search of the viewer's object tree as it is shown: every node once, in
// absolute order, home nodes and reference nodes alike, folders never. It
// matches the node's name (its caption after the class name), its object's
// class or any ancestor class, and the names and value texts of the
// object's published properties of the kinds asked for; or it lists the
// nodes whose objects hold a given object in a class-typed published
// property. Names and classes are answered at once; reading properties
// goes in slices, each until a deadline the loop's idle moment sets, so
// that the window stays responsive while it runs.
//
// Hits point into the tree: once the tree is forgotten (a rebuild, or a
// shown object destroyed) the search ends and its hits are dropped,
// whichever comes first, before anything reads the freed nodes. Whoever
// shows the hits hears of each drop as it happens, so that no copy of a hit
// outlives it, whatever the search was doing then.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plist/PList.h"
#include "rtl/ObjectWatch.h"
#include "vcl/TreeView.h"
#include "viewer/ObjectTree.h"
#include "viewer/TextPattern.h"

// What a search looks for.
struct TSearchQuery {
    AnsiString Text;
    bool Names = true;
    bool ClassNames = true;
    bool PropertyNames = false;
    bool PropertyValues = false;
    bool MatchCase = false;
    TTypeKinds Kinds;  // of the properties whose names and values are read
    bool ReadsProperties() const { return PropertyNames || PropertyValues; }
};

// A node and what matched there: "Name", "Class TButton", "Caption = Cancel",
// "Property DataSource"; for a property's name or value, and for the
// property that holds a referenced object, that property's name.
struct TSearchHit {
    TTreeNode* Node = nullptr;
    AnsiString Match;
    AnsiString Property;  // empty for a name or a class
};

class TCObjectSearch {
public:
    enum class TState { Idle, Running, Done, Stopped, Dropped };

    // The most hits kept; the search ends when it has them.
    static constexpr int MaxHits = 10'000;
    // The first slice reads at most this many nodes, each further one twice
    // as many as the one before: results come at once, and a clock that
    // stands still (a script's) still ends every slice at the same place.
    static constexpr int FirstSliceNodes = 16;

    // Milliseconds on the clock that slices' deadlines are set on: the loop's.
    using TClock = std::function<std::int64_t()>;

    // `dropped` is called each time the hits are dropped, once they are gone.
    TCObjectSearch(const TCObjectTree& tree, TClock clock, std::function<void()> dropped = {});
    ~TCObjectSearch();
    TCObjectSearch(const TCObjectSearch&) = delete;
    TCObjectSearch& operator=(const TCObjectSearch&) = delete;

    // Starts a search of the tree; what needs no property is done
    // when this returns. An empty query finds nothing.
    void Find(const TSearchQuery& query);
    // Starts listing the nodes whose objects hold the object in a
    // class-typed published property, one hit a node and property. The
    // object need not be shown in the tree; if it goes meanwhile, the hits
    // are dropped as for a shown object.
    void FindReferences(TObject* object);
    // One slice of a running search: it reads at least one node and stops
    // once the clock has passed the deadline; true while more is left.
    bool Slice(std::int64_t deadline);
    // Ends a running search where it is, keeping its hits.
    void Stop();
    // Drops the hits once the tree they point into is gone; true when it did.
    bool DropIfStale();

    TState State() const { return FState; }
    bool Running() const { return FState == TState::Running; }
    const std::vector<TSearchHit>& Hits() const { return FHits; }
    bool ReachedMaxHits() const { return static_cast<int>(FHits.size()) >= MaxHits; }
    // Nodes read so far, and of how many.
    int Position() const { return FNext; }
    int Total() const { return FTotal; }
    // Why the hits were dropped: a shown object was destroyed (otherwise the tree was rebuilt).
    bool DroppedForDestroyedObject() const { return FDroppedForDestruction; }
    // Properties read since the search began.
    std::int64_t PropertiesRead() const { return FPropertiesRead; }

private:
    void Begin();
    void Drop(bool forDestruction);
    // Reads nodes from the next one on, up to `count` or until the clock
    // passes `deadline`; stops at the end, at MaxHits or when the tree goes.
    void Run(int count, std::int64_t deadline);
    void FindNamesAndClasses();
    void MatchNode(TTreeNode* node);
    // Calls each(match) for the node's name, then for its class, where they match.
    template <class Each>
    void MatchNameAndClass(TTreeNode* node, TObject* object, Each each);
    void MatchProperties(TTreeNode* node, TObject* object);
    void MatchReferences(TTreeNode* node, TObject* object);
    // "Class TWinControl" for the first of the class and its ancestors that
    // matches, or empty; worked out once a class.
    const AnsiString& ClassMatch(TClass cls);
    void Hit(TTreeNode* node, AnsiString match, std::string_view property = {});

    const TCObjectTree& FTree;
    TClock FClock;
    std::function<void()> FDropped;
    TState FState = TState::Idle;
    TSearchQuery FQuery;
    TCTextPattern FPattern;
    // Set: a references search, whose hits go when the object does.
    TObjectWatch<TObject> FReferenced{nullptr, [this] { Drop(true); }};
    unsigned FGeneration = 0;  // of the tree the hits point into
    int FNext = 0;
    int FTotal = 0;
    int FSliceNodes = FirstSliceNodes;
    std::int64_t FPropertiesRead = 0;
    bool FDroppedForDestruction = false;
    std::vector<TSearchHit> FHits;
    TCPropInfoList FProperties;
    std::unordered_map<TClass, AnsiString> FClassMatches;
    TClass FLastClass = nullptr;
    const AnsiString* FLastClassMatch = nullptr;
};
