// The tree model's share of a rebuild, apart: the nodes of a caption tree
// added depth first as the viewer adds them (caption, data, image). The
// captions are copied in that order once, beforehand, so that adding reads
// its input from one end to the other, as the viewer's walk hands each
// caption over freshly made, rather than jumping about the caption tree.
#pragma once

#include <string>
#include <vector>

#include "bench/viewer/CaptionTree.h"

class TModelInput {
public:
    explicit TModelInput(const TCaptionTree& captions);
    // Adds every node inside one update.
    void AddTo(TTreeNodes& nodes);

private:
    struct TItem {
        std::size_t TextAt;  // in FTexts
        std::size_t TextLength;
        void* Data;
        int Image;
        int Parent;  // the item's place in FItems; -1 for a root
    };
    std::vector<TItem> FItems;
    std::string FTexts;
    std::vector<TTreeNode*> FMade;  // by item
};
