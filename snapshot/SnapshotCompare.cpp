/*
 * Pairs the objects of two snapshots and lists what differs, in phases that can pause between
 * pieces of work. The later snapshot is indexed first; then the earlier one's objects look for
 * their partners, by address where addresses still hold and by place for those left over. After
 * that the later objects are compared with their partners, and the earlier ones without a partner
 * are listed as gone. Two match arrays, each the inverse of the other, carry the pairs from the
 * matching phases to the last two.
 */
#include "snapshot/SnapshotCompare.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t NoIndex = TSnapshotDifference::NoIndex;
// Objects handled between two looks at the clock.
constexpr std::uint32_t StepObjects = 256;

// The order of the values counts, since the hash so far is shifted into each new one. Two
// different places can still end in the same key, so an equal key is a hint and no proof.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t HashText(std::string_view text) { return std::hash<std::string_view>{}(text); }

// A table of at least twice as many slots as entries, a power of two.
std::vector<std::uint32_t> EmptyTable(std::size_t entries) {
    // The + 2 leaves free slots even with no entries, and a free slot is what ends a probe. A
    // power of two lets a mask wrap the slot number: 3 entries give 8 slots, and 4 give 10,
    // rounded up to 16.
    return std::vector<std::uint32_t>(std::bit_ceil(entries * 2 + 2), 0);
}

}  // namespace

// The arrays get their sizes here, so neither snapshot may gain objects while the comparison is in
// use.
TCSnapshotComparison::TCSnapshotComparison(const TCSnapshot& before, const TCSnapshot& now)
    : FBefore(before),
      FNow(now),
      FMatchOfBefore(before.Objects().size(), NoIndex),
      FMatchOfNow(now.Objects().size(), NoIndex),
      FByAddress(EmptyTable(now.Objects().size())),
      FByPlace(EmptyTable(now.Objects().size())),
      FNextInPlace(now.Objects().size(), NoIndex),
      FPlaceKeys(now.Objects().size(), 0),
      FAddressesHold(before.RunId != 0 && before.RunId == TCSnapshot::ThisRun()) {}

// The parent is an index into the later snapshot on both sides: for an earlier object the caller
// passes its parent's match. The texts are hashed by content, because each snapshot numbers its
// texts in its own pool and equal ids mean nothing across the two.
std::uint64_t TCSnapshotComparison::PlaceKey(const TCSnapshot& snapshot, const TSnapshotObject& object,
                                             std::uint32_t parent) const {
    std::uint64_t key = Mix(parent, HashText(snapshot.Text(object.Folder)));
    key = Mix(key, HashText(snapshot.Text(object.Caption)));
    return Mix(key, HashText(snapshot.Text(object.ClassName)));
}

bool TCSnapshotComparison::SamePlace(const TSnapshotObject& before, const TSnapshotObject& now) const {
    return FBefore.Text(before.ClassName) == FNow.Text(now.ClassName) &&
           FBefore.Text(before.Caption) == FNow.Text(now.Caption) &&
           FBefore.Text(before.Folder) == FNow.Text(now.Folder);
}

// Walked from the last object to the first, so that each chain of a place
// runs in tree order.
void TCSnapshotComparison::IndexNow(std::uint32_t reversed) {
    const std::uint32_t object = static_cast<std::uint32_t>(FNow.Objects().size()) - 1 - reversed;
    const TSnapshotObject& o = FNow.Objects()[object];
    const std::size_t mask = FByAddress.size() - 1;
    if (FAddressesHold) {
        std::size_t slot = std::hash<std::uint64_t>{}(o.Address) & mask;
        while (FByAddress[slot] != 0 && FNow.Objects()[FByAddress[slot] - 1].Address != o.Address)
            slot = (slot + 1) & mask;
        // An address that occurs twice keeps one slot. As the walk runs backwards, the object
        // nearest the start of the tree is written last and stays.
        FByAddress[slot] = object + 1;
    }
    const std::uint64_t key = FPlaceKeys[object] = PlaceKey(FNow, o, o.Parent);
    std::size_t slot = key & mask;
    while (FByPlace[slot] != 0) {
        const std::uint32_t heldAt = FByPlace[slot] - 1;
        const TSnapshotObject& held = FNow.Objects()[heldAt];
        if (FPlaceKeys[heldAt] == key && held.Parent == o.Parent && SamePlace(held, o)) break;
        slot = (slot + 1) & mask;
    }
    FNextInPlace[object] = FByPlace[slot] == 0 ? NoIndex : FByPlace[slot] - 1;
    FByPlace[slot] = object + 1;
}

void TCSnapshotComparison::MatchByAddress(std::uint32_t object) {
    if (!FBefore.AddressHolds(object)) return;
    const TSnapshotObject& b = FBefore.Objects()[object];
    const std::size_t mask = FByAddress.size() - 1;
    for (std::size_t slot = std::hash<std::uint64_t>{}(b.Address) & mask; FByAddress[slot] != 0;
         slot = (slot + 1) & mask) {
        const std::uint32_t now = FByAddress[slot] - 1;
        if (FNow.Objects()[now].Address != b.Address) continue;
        // The same address with another class is another object, and a partner already taken is
        // not taken twice. Either way the object is left for MatchByPlace; the search can end
        // because an address has a single slot.
        if (FMatchOfNow[now] == NoIndex && FBefore.Text(b.ClassName) == FNow.Text(FNow.Objects()[now].ClassName))
            Match(object, now);
        return;
    }
}

void TCSnapshotComparison::MatchByPlace(std::uint32_t object) {
    if (FMatchOfBefore[object] != NoIndex) return;
    const TSnapshotObject& b = FBefore.Objects()[object];
    if (b.Parent == TCSnapshot::NoParent) {
        // The roots stand for each other whatever their captions say.
        if (!FNow.Objects().empty() && FMatchOfNow[0] == NoIndex &&
            FBefore.Text(b.ClassName) == FNow.Text(FNow.Objects()[0].ClassName))
            Match(object, 0);
        return;
    }
    // Parents come before their children, so the parent's match is settled by now. Under a parent
    // without a match nothing is matched by place, and such an object ends as gone unless its
    // address matched it earlier.
    const std::uint32_t parent = FMatchOfBefore[b.Parent];
    if (parent == NoIndex) return;
    const std::uint64_t key = PlaceKey(FBefore, b, parent);
    const std::size_t mask = FByPlace.size() - 1;
    for (std::size_t slot = key & mask; FByPlace[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t head = FByPlace[slot] - 1;
        const TSnapshotObject& held = FNow.Objects()[head];
        // Different places can meet in one slot or even share a key, so the parent and the texts
        // decide; the key just spares comparing texts.
        if (FPlaceKeys[head] != key || held.Parent != parent || !SamePlace(b, held)) continue;
        // Passes over objects that are already matched, by address or by an earlier sibling of the
        // same place. When none is free, the object stays without a match.
        for (std::uint32_t now = head; now != NoIndex; now = FNextInPlace[now])
            if (FMatchOfNow[now] == NoIndex) return Match(object, now);
        return;
    }
}

void TCSnapshotComparison::Match(std::uint32_t before, std::uint32_t now) {
    FMatchOfBefore[before] = now;
    FMatchOfNow[now] = before;
}

// Goes over the properties twice: once from the earlier side for changed and missing ones, once
// from the later side for names the earlier lacks. With A=1, B=2 before and A=1, C=3 now, the
// first pass reports B and the second C: two changed properties, one changed object, and two
// compared, as the first pass alone counts those.
void TCSnapshotComparison::CompareObject(std::uint32_t now) {
    const std::uint32_t before = FMatchOfNow[now];
    if (before == NoIndex) {
        FDifferences.push_back({TDifferenceKind::New, NoIndex, now});
        ++FNew;
        return;
    }
    const auto was = FBefore.PropertiesOf(before);
    const auto is = FNow.PropertiesOf(now);
    const std::uint32_t wasFirst = FBefore.Objects()[before].FirstProperty;
    const std::uint32_t isFirst = FNow.Objects()[now].FirstProperty;
    const std::size_t changedBefore = FChanged;
    auto changed = [&](std::uint32_t wasAt, std::uint32_t isAt) {
        // Turns positions within the object into indices of the whole list: position 2 of a run
        // that starts at 40 is 42. NoIndex is kept apart, since adding to it would wrap round to a
        // real index.
        FDifferences.push_back({TDifferenceKind::Changed, before, now, wasAt == NoIndex ? NoIndex : wasFirst + wasAt,
                                isAt == NoIndex ? NoIndex : isFirst + isAt});
        ++FChanged;
    };
    // Objects of one class list the same names in the same order; anything
    // else (a snapshot of another build) is matched by name.
    auto sameAt = [&](std::size_t i, std::size_t j) { return FBefore.Text(was[i].Name) == FNow.Text(is[j].Name); };
    auto findIn = [&](auto& list, const TCSnapshot& in, std::string_view name) {
        for (std::uint32_t i = 0; i < list.size(); ++i)
            if (in.Text(list[i].Name) == name) return i;
        return NoIndex;
    };
    for (std::uint32_t i = 0; i < was.size(); ++i) {
        // Tries the same position first; the search by name goes through the whole list, which for
        // long lists on every property would be slow.
        const std::uint32_t j = i < is.size() && sameAt(i, i) ? i : findIn(is, FNow, FBefore.Text(was[i].Name));
        ++FCompared;
        if (j == NoIndex || FBefore.Text(was[i].Value) != FNow.Text(is[j].Value)) changed(i, j);
    }
    for (std::uint32_t j = 0; j < is.size(); ++j)
        if (!(j < was.size() && sameAt(j, j)) && findIn(was, FBefore, FNow.Text(is[j].Name)) == NoIndex)
            changed(NoIndex, j);
    if (FChanged != changedBefore) ++FChangedObjects;
}

std::uint32_t TCSnapshotComparison::PhaseLength() const {
    const bool overBefore =
        FPhase == TPhase::MatchByAddress || FPhase == TPhase::MatchByPlace || FPhase == TPhase::Gone;
    return static_cast<std::uint32_t>(overBefore ? FBefore.Objects().size() : FNow.Objects().size());
}

void TCSnapshotComparison::NextPhase() {
    // Counts on the order in which TPhase lists the phases, with Done last. Without valid
    // addresses the address phase is passed over, as IndexNow has then left that table empty.
    FPhase = static_cast<TPhase>(static_cast<int>(FPhase) + 1);
    if (FPhase == TPhase::MatchByAddress && !FAddressesHold) FPhase = TPhase::MatchByPlace;
    FAt = 0;
}

bool TCSnapshotComparison::Step(const std::function<bool()>& timeUp) {
    while (FPhase != TPhase::Done) {
        // FAt outlives the call, so the next Step goes on where this one stopped. A phase of 600
        // objects takes pieces of 256, 256 and 88, and one over an empty snapshot ends at once.
        const std::uint32_t end = std::min(PhaseLength(), FAt + StepObjects);
        for (; FAt < end; ++FAt) switch (FPhase) {
            case TPhase::IndexNow: IndexNow(FAt); break;
            case TPhase::MatchByAddress: MatchByAddress(FAt); break;
            case TPhase::MatchByPlace: MatchByPlace(FAt); break;
            case TPhase::Compare: CompareObject(FAt); break;
            case TPhase::Gone:
                if (FMatchOfBefore[FAt] == NoIndex) {
                    FDifferences.push_back({TDifferenceKind::Gone, FAt});
                    ++FGone;
                }
                break;
            case TPhase::Done: break;
            }
        if (FAt == PhaseLength()) NextPhase();
        // Asked after a piece and not before it, so each call gets something done even when the
        // time is already up.
        if (timeUp()) break;
    }
    return FPhase != TPhase::Done;
}

double TCSnapshotComparison::Progress() const {
    constexpr double phases = static_cast<double>(TPhase::Done);
    if (FPhase == TPhase::Done) return 1.0;
    const double within = PhaseLength() == 0 ? 0.0 : static_cast<double>(FAt) / PhaseLength();
    // The five phases weigh the same, whatever they cost: halfway through Compare, the fourth, is
    // (3 + 0.5) / 5 = 0.7. When the address phase is passed over, the figure jumps from about 0.2
    // to 0.4.
    return (static_cast<int>(FPhase) + within) / phases;
}

TDifferenceTexts TCSnapshotComparison::Texts(const TSnapshotDifference& difference) const {
    TDifferenceTexts texts;
    // An object that both snapshots have is shown as the later one has it; the earlier one serves
    // for objects that are gone.
    const bool now = difference.NowObject != NoIndex;
    const TCSnapshot& snapshot = now ? FNow : FBefore;
    const std::uint32_t object = now ? difference.NowObject : difference.BeforeObject;
    texts.Caption = snapshot.Text(snapshot.Objects()[object].Caption);
    texts.Path = snapshot.PathOf(object);
    if (difference.Kind != TDifferenceKind::Changed) return texts;
    const auto& was = FBefore.Properties();
    const auto& is = FNow.Properties();
    // A changed row has a property on at least one side, so when the earlier index is NoIndex the
    // later one can be used.
    texts.Property = difference.BeforeProperty != NoIndex ? FBefore.Text(was[difference.BeforeProperty].Name)
                                                          : FNow.Text(is[difference.NowProperty].Name);
    texts.Old = difference.BeforeProperty != NoIndex ? FBefore.Text(was[difference.BeforeProperty].Value) : "(none)";
    texts.New = difference.NowProperty != NoIndex ? FNow.Text(is[difference.NowProperty].Value) : "(none)";
    return texts;
}
