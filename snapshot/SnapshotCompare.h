// What differs between an earlier snapshot and a later one: properties
// whose value text changed, objects that are gone, objects that are new.
//
// Objects are matched by address while the earlier snapshot was taken in
// this run and its object has not been freed since (and the class is the
// same); every other object by its place: the same class, folder and
// caption under the match of its parent, the first such one not matched
// yet. The work goes in steps, so that a million objects never hold the
// loop for long.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "snapshot/Snapshot.h"

enum class TDifferenceKind { Changed, Gone, New };

// One row of the result. Object and property indices are those of the
// snapshot that has them; NoIndex where one side has none.
struct TSnapshotDifference {
    static constexpr std::uint32_t NoIndex = UINT32_MAX;
    TDifferenceKind Kind;
    std::uint32_t BeforeObject = NoIndex;
    std::uint32_t NowObject = NoIndex;
    std::uint32_t BeforeProperty = NoIndex;  // into the earlier snapshot's Properties()
    std::uint32_t NowProperty = NoIndex;     // into the later one's
};

// A difference as the compare window shows it: the object's caption and
// path, and for a changed property its name and both value texts ("(none)"
// for the side that has no such property).
struct TDifferenceTexts {
    std::string Caption, Path, Property, Old, New;
};

class TCSnapshotComparison {
public:
    // Both must outlive the comparison.
    TCSnapshotComparison(const TCSnapshot& before, const TCSnapshot& now);

    // Does a share of the work, asking `timeUp` between pieces of it;
    // returns whether more is left.
    bool Step(const std::function<bool()>& timeUp);
    // Runs to the end.
    void Run() {
        while (Step([] { return false; })) {
        }
    }
    bool Done() const { return FPhase == TPhase::Done; }
    // How far it has come, 0 to 1.
    double Progress() const;

    // Grouped by object: each object of the later snapshot in tree order
    // with its changed properties (or as new), then the objects gone, in
    // the earlier one's order.
    const std::vector<TSnapshotDifference>& Differences() const { return FDifferences; }
    std::size_t ChangedProperties() const { return FChanged; }
    std::size_t ChangedObjects() const { return FChangedObjects; }
    std::size_t GoneObjects() const { return FGone; }
    std::size_t NewObjects() const { return FNew; }
    // Properties compared, for the figures.
    std::size_t ComparedProperties() const { return FCompared; }

    TDifferenceTexts Texts(const TSnapshotDifference& difference) const;

    const TCSnapshot& Before() const { return FBefore; }
    const TCSnapshot& Now() const { return FNow; }

private:
    enum class TPhase { IndexNow, MatchByAddress, MatchByPlace, Compare, Gone, Done };

    std::uint64_t PlaceKey(const TCSnapshot& snapshot, const TSnapshotObject& object, std::uint32_t parent) const;
    bool SamePlace(const TSnapshotObject& before, const TSnapshotObject& now) const;
    void IndexNow(std::uint32_t object);
    void MatchByAddress(std::uint32_t object);
    void MatchByPlace(std::uint32_t object);
    void Match(std::uint32_t before, std::uint32_t now);
    void CompareObject(std::uint32_t now);
    std::uint32_t PhaseLength() const;
    void NextPhase();

    const TCSnapshot& FBefore;
    const TCSnapshot& FNow;
    TPhase FPhase = TPhase::IndexNow;
    std::uint32_t FAt = 0;  // the next object of the phase
    std::vector<std::uint32_t> FMatchOfBefore, FMatchOfNow;

    // Open-addressing tables over the later snapshot's objects (index + 1,
    // 0 for free): by address, and by place with a chain of the objects
    // that share a key, in tree order.
    std::vector<std::uint32_t> FByAddress, FByPlace, FNextInPlace;
    std::vector<std::uint64_t> FPlaceKeys;  // of the later snapshot's objects
    bool FAddressesHold;

    std::vector<TSnapshotDifference> FDifferences;
    std::size_t FChanged = 0, FChangedObjects = 0, FGone = 0, FNew = 0, FCompared = 0;
};
