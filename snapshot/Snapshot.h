// A snapshot: the value text of every published property of every object
// of the viewer's tree at one moment, with where each object stood (its
// parent, the folder between them, its caption), its class and its address.
//
// Laid out for a million objects: an object is 32 bytes, a property 8 (two
// ids into the pool of distinct texts), so a graph of twenty million
// properties fits in well under a gigabyte beside its distinct texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "snapshot/PagedArray.h"
#include "snapshot/TextPool.h"

struct TSnapshotObject {
    std::uint32_t Parent;  // the nearest object above it; TCSnapshot::NoParent for the root
    TTextId Folder;        // the folder node between it and its parent ("Components"); 0 for none
    TTextId Caption;       // its node's caption ("TButton* OKButton")
    TTextId ClassName;
    std::uint32_t FirstProperty;
    std::uint32_t PropertyCount;
    std::uint64_t Address;
};
static_assert(sizeof(TSnapshotObject) == 32);

struct TSnapshotProperty {
    TTextId Name;
    TTextId Value;
};
static_assert(sizeof(TSnapshotProperty) == 8);

class TCSnapshot {
public:
    static constexpr std::uint32_t NoParent = UINT32_MAX;
    // The separator of the captions in a path, as node paths are written.
    static constexpr char PathSeparator = '|';

    // Objects are added parents first; properties go to the last object
    // added. The root is the first object.
    std::uint32_t AddObject(std::uint32_t parent, std::string_view folder, std::string_view caption,
                            std::string_view className, std::uint64_t address);
    void AddProperty(std::string_view name, std::string_view value);
    // The same with ids of this snapshot's texts (a file's rows): an object
    // with no properties yet, and properties in the order of their objects.
    std::uint32_t AddObjectIds(const TSnapshotObject& object);
    void AddPropertyTo(std::uint32_t object, TSnapshotProperty property);

    const TPagedArray<TSnapshotObject>& Objects() const { return FObjects; }
    const TPagedArray<TSnapshotProperty>& Properties() const { return FProperties; }
    std::span<const TSnapshotProperty> PropertiesOf(std::uint32_t object) const {
        const TSnapshotObject& o = FObjects[object];
        return {FProperties.data() + o.FirstProperty, o.PropertyCount};
    }
    TCTextPool& Texts() { return FTexts; }
    const TCTextPool& Texts() const { return FTexts; }
    std::string_view Text(TTextId id) const { return FTexts.Text(id); }

    // The captions from the root to the object, folders included, joined
    // by the separator: the node's path in the tree.
    std::string PathOf(std::uint32_t object) const;
    // The root's caption; empty for an empty snapshot.
    std::string_view RootCaption() const;

    // When it was taken: seconds since 1970 (UTC).
    std::int64_t TakenAt = 0;
    // Which run of the program took it; 0 for one opened from a file. Only a
    // snapshot of this run can match objects by address.
    std::uint64_t RunId = 0;

    // Tells the snapshot that an object at this address has been freed: its
    // address names something else from now on.
    void AddressFreed(std::uint64_t address);
    // Whether the object's address still names the object recorded.
    bool AddressHolds(std::uint32_t object) const;

    // Bytes held beside the distinct texts' own: objects, properties, the
    // pool's index, the freed marks.
    std::size_t MemoryBytes() const;
    // Room for this many in all, as a file says how many it holds.
    void Reserve(std::size_t objects, std::size_t properties, std::size_t texts);

    // The id of this run, the same for every snapshot it takes.
    static std::uint64_t ThisRun();

private:
    TPagedArray<TSnapshotObject> FObjects;
    TPagedArray<TSnapshotProperty> FProperties;
    TCTextPool FTexts;
    std::unordered_set<std::uint64_t> FFreed;  // addresses freed since it was taken
};
