/*
 * Builds a snapshot as flat lists of rows and answers questions about it. Rows refer to each other
 * by index, so a parent must be in before its children, and an object's properties must go in as
 * one unbroken run, since the object keeps just the start and length of that run. Freed addresses
 * are gathered in a set beside the rows, which stay as they were recorded.
 */
#include "snapshot/Snapshot.h"

#include <chrono>
#include <random>

std::uint32_t TCSnapshot::AddObject(std::uint32_t parent, std::string_view folder, std::string_view caption,
                                    std::string_view className, std::uint64_t address) {
    return AddObjectIds(
        {parent, FTexts.Intern(folder), FTexts.Intern(caption), FTexts.Intern(className), 0, 0, address});
}

void TCSnapshot::AddProperty(std::string_view name, std::string_view value) {
    // Needs at least one object, as size() - 1 names the last one added.
    AddPropertyTo(static_cast<std::uint32_t>(FObjects.size() - 1), {FTexts.Intern(name), FTexts.Intern(value)});
}

std::uint32_t TCSnapshot::AddObjectIds(const TSnapshotObject& object) {
    FObjects.push_back(object);
    FObjects.back().FirstProperty = static_cast<std::uint32_t>(FProperties.size());
    FObjects.back().PropertyCount = 0;
    return static_cast<std::uint32_t>(FObjects.size() - 1);
}

void TCSnapshot::AddPropertyTo(std::uint32_t object, TSnapshotProperty property) {
    TSnapshotObject& o = FObjects[object];
    // Set again at the first property, so that a file's reader can add all objects first: with 5
    // properties held, the object's run starts at 5, and its next property must land at 6.
    if (o.PropertyCount == 0) o.FirstProperty = static_cast<std::uint32_t>(FProperties.size());
    FProperties.push_back(property);
    ++o.PropertyCount;
}

std::string TCSnapshot::PathOf(std::uint32_t object) const {
    std::vector<std::string_view> parts;
    // Climbs from the object to the root, so the parts are gathered last first, each caption
    // before the folder above it; the loop below turns them round.
    for (std::uint32_t at = object; at != NoParent; at = FObjects[at].Parent) {
        parts.push_back(Text(FObjects[at].Caption));
        if (FObjects[at].Folder != 0) parts.push_back(Text(FObjects[at].Folder));
    }
    std::string path;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!path.empty()) path += PathSeparator;
        path += *part;
    }
    return path;
}

std::string_view TCSnapshot::RootCaption() const {
    return FObjects.empty() ? std::string_view{} : Text(FObjects[0].Caption);
}

void TCSnapshot::AddressFreed(std::uint64_t address) { FFreed.insert(address); }

bool TCSnapshot::AddressHolds(std::uint32_t object) const {
    return RunId != 0 && RunId == ThisRun() && !FFreed.contains(FObjects[object].Address);
}

std::size_t TCSnapshot::MemoryBytes() const {
    // The set's share is an estimate: two words for each address and a pointer for each bucket.
    return FObjects.UsedBytes() + FProperties.UsedBytes() + FTexts.OverheadBytes() +
           FFreed.size() * 2 * sizeof(std::uint64_t) + FFreed.bucket_count() * sizeof(void*);
}

void TCSnapshot::Reserve(std::size_t objects, std::size_t properties, std::size_t texts) {
    FObjects.reserve(objects);
    FProperties.reserve(properties);
    FTexts.Reserve(texts);
}

std::uint64_t TCSnapshot::ThisRun() {
    // Random, and never 0, which marks a snapshot read from a file.
    static const std::uint64_t run = [] {
        std::random_device device;
        const std::uint64_t value =
            (std::uint64_t{device()} << 32) ^ device() ^
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return value == 0 ? 1 : value;
    }();
    return run;
}
