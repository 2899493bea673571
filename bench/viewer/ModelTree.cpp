/*
 * Flattens a caption tree into a list of items and one long text, then replays that list into tree
 * nodes. The constructor walks with its own stack instead of recursion; AddTo relies on a parent
 * standing before its children, so that the parent's node is already in FMade.
 */
#include "bench/viewer/ModelTree.h"

#include <utility>

TModelInput::TModelInput(const TCaptionTree& captions) {
    if (captions.Count() == 0) return;
    std::vector<std::pair<int, int>> pending{{0, -1}};  // caption, parent item
    while (!pending.empty()) {
        auto [i, parent] = pending.back();
        pending.pop_back();
        const std::string& text = captions.Text(i).str();
        // An offset is kept, not a view, because FTexts may move as it grows.
        FItems.push_back({FTexts.size(), text.size(), captions.Data(i), captions.Image(i), parent});
        FTexts += text;
        int item = static_cast<int>(FItems.size()) - 1;
        // Pushed last to first: children 4, 5 and 6 go on as 6, 5, 4, so 4 is popped next.
        for (int c = captions.FirstChild(i) + captions.ChildCount(i) - 1; c >= captions.FirstChild(i); --c)
            pending.emplace_back(c, item);
    }
    FMade.resize(FItems.size());
}

void TModelInput::AddTo(TTreeNodes& nodes) {
    nodes.BeginUpdate();
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const TItem& item = FItems[i];
        TTreeNode* parent = item.Parent < 0 ? nullptr : FMade[static_cast<std::size_t>(item.Parent)];
        TTreeNode* node =
            nodes.AddChildObject(parent, std::string_view(FTexts).substr(item.TextAt, item.TextLength), item.Data);
        node->SetImageIndex(item.Image);
        node->SetSelectedIndex(item.Image);
        FMade[i] = node;
    }
    nodes.EndUpdate();
}
