/*
 * Copies a caption tree into a vector of nodes that name their children by index, sorts each child
 * list by text, and walks the result with an explicit stack.
 */
#include "bench/viewer/PlainTree.h"

#include <numeric>

#include "rtl/TextSort.h"

TPlainTree::TPlainTree(const TCaptionTree& captions) {
    FNodes.reserve(static_cast<std::size_t>(captions.Count()));
    for (int i = 0; i < captions.Count(); ++i) {
        TNode& node = FNodes.emplace_back(TNode{captions.Text(i), {}});
        node.Children.resize(static_cast<std::size_t>(captions.ChildCount(i)));
        // A first child of 4 and a count of 3 give 4, 5, 6.
        std::iota(node.Children.begin(), node.Children.end(), static_cast<std::uint32_t>(captions.FirstChild(i)));
    }
    auto text = [this](std::uint32_t i) -> const AnsiString& { return FNodes[i].Text; };
    for (TNode& node : FNodes) StableSortByText(node.Children.begin(), node.Children.end(), text);
}

void TPlainTree::Walk(const std::function<void(const AnsiString&)>& visit) const {
    if (FNodes.empty()) return;
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const TNode& node = FNodes[pending.back()];
        pending.pop_back();
        visit(node.Text);
        // Reversed so that the first child in sorted order is popped first.
        pending.insert(pending.end(), node.Children.rbegin(), node.Children.rend());
    }
}
