// The captions of a built tree, breadth first, the children of every node
// in a seeded random order: the same input for the tree model and for both
// peers, as unsorted as the host's order the viewer adds them in.
#pragma once

#include <vector>

#include "vcl/TreeView.h"

class TCaptionTree {
public:
    TCaptionTree(TTreeNodes& nodes, unsigned seed);

    int Count() const { return static_cast<int>(FText.size()); }
    const AnsiString& Text(int i) const { return FText[Slot(i)]; }
    void* Data(int i) const { return FData[Slot(i)]; }
    int Image(int i) const { return FImage[Slot(i)]; }
    // Node i's children are FirstChild(i) .. FirstChild(i) + ChildCount(i) - 1.
    int FirstChild(int i) const { return FFirstChild[Slot(i)]; }
    int ChildCount(int i) const { return FChildCount[Slot(i)]; }

private:
    static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

    std::vector<AnsiString> FText;
    std::vector<void*> FData;
    std::vector<int> FImage;
    std::vector<int> FFirstChild;
    std::vector<int> FChildCount;
};

// Whether the texts met in a depth-first walk, parent before children,
// are those of the tree's nodes in absolute order.
template <class Walk>
bool SameTextsAsTree(TTreeNodes& nodes, Walk walk) {
    int index = 0;
    bool same = true;
    walk([&](const AnsiString& text) {
        same = same && index < nodes.GetCount() && nodes.GetNodeFromIndex(index)->GetText() == text;
        ++index;
    });
    return same && index == nodes.GetCount();
}
