#include "bench/viewer/ModelTree.h"

#include <utility>

void AddCaptionTree(const TCaptionTree& captions, TTreeNodes& nodes) {
    if (captions.Count() == 0) return;
    nodes.BeginUpdate();
    std::vector<std::pair<int, TTreeNode*>> pending{{0, nullptr}};  // node, parent
    while (!pending.empty()) {
        auto [i, parent] = pending.back();
        pending.pop_back();
        TTreeNode* node = nodes.AddChildObject(parent, captions.Text(i), captions.Data(i));
        node->SetImageIndex(captions.Image(i));
        node->SetSelectedIndex(captions.Image(i));
        for (int c = captions.FirstChild(i) + captions.ChildCount(i) - 1; c >= captions.FirstChild(i); --c)
            pending.emplace_back(c, node);
    }
    nodes.EndUpdate();
}
