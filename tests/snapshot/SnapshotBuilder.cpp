/*
 * Turns indented lines of text into a snapshot, one object a line, for tests to compare, save and
 * inspect. A line's indent picks its parent from a stack of the objects last added at each depth,
 * so a parent's line must come before its children's. Properties are added right after their
 * object, as AddProperty is not told which object it is for.
 */
#include "tests/snapshot/SnapshotBuilder.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

TCSnapshot BuildSnapshot(const std::vector<std::string>& lines, std::uint64_t runId) {
    TCSnapshot snapshot;
    snapshot.RunId = runId;
    snapshot.TakenAt = 1'700'000'000;
    std::vector<std::uint32_t> parents;  // the last object at each depth
    for (const std::string& line : lines) {
        const std::size_t indent = line.find_first_not_of(' ');
        const std::size_t depth = indent / 2;
        const std::size_t bar = line.find(" | ");
        std::istringstream head(line.substr(indent, bar == std::string::npos ? std::string::npos : bar - indent));
        std::string place, address, className;
        head >> place >> address >> className;
        std::replace(place.begin(), place.end(), '_', ' ');
        const std::size_t slash = place.find('/');
        const std::string folder = slash == std::string::npos ? "" : place.substr(0, slash);
        const std::string caption = slash == std::string::npos ? place : place.substr(slash + 1);
        if (depth > parents.size()) throw std::invalid_argument("indented too far: " + line);
        // Drops the objects at this depth and deeper, leaving the parent last: after App, Form and
        // Cancel, a Timer line of depth 1 cuts the stack to App.
        parents.resize(depth);
        const std::uint32_t parent = depth == 0 ? TCSnapshot::NoParent : parents.back();
        parents.push_back(snapshot.AddObject(parent, folder, caption, className, std::stoull(address, nullptr, 16)));
        if (bar == std::string::npos) continue;
        std::istringstream properties(line.substr(bar + 3));
        for (std::string pair; properties >> pair;) {
            const std::size_t equals = pair.find('=');
            snapshot.AddProperty(pair.substr(0, equals), pair.substr(equals + 1));
        }
    }
    return snapshot;
}
