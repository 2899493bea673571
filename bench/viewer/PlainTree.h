// The lower bound of a rebuild: the same tree as plain vectors of strings,
// every level sorted by the platform's fastest stable sort by CompareText
// (StableSortByText), the one the tree view sorts with.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bench/viewer/CaptionTree.h"

class TPlainTree {
public:
    explicit TPlainTree(const TCaptionTree& captions);
    int Count() const { return static_cast<int>(FNodes.size()); }
    // Every text depth first, parent before children.
    void Walk(const std::function<void(const AnsiString&)>& visit) const;

private:
    struct TNode {
        AnsiString Text;
        std::vector<std::uint32_t> Children;
    };
    std::vector<TNode> FNodes;
};
