/*
 * Copies a tree's captions, data and images into parallel arrays, breadth first, through one queue
 * in which a node's position is also its index.
 */
#include "bench/viewer/CaptionTree.h"

#include <algorithm>
#include <random>

TCaptionTree::TCaptionTree(TTreeNodes& nodes, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<TTreeNode*> queue;
    queue.reserve(static_cast<std::size_t>(nodes.GetCount()));
    for (TTreeNode* root = nodes.GetFirstNode(); root; root = root->GetNextSibling()) queue.push_back(root);
    for (std::size_t at = 0; at < queue.size(); ++at) {
        TTreeNode* node = queue[at];
        FText.push_back(node->GetText());
        FData.push_back(node->GetData());
        FImage.push_back(node->GetImageIndex());
        // The children are appended next, so the queue's present size is the first one's index;
        // the shuffle moves only them, before any is visited.
        FFirstChild.push_back(static_cast<int>(queue.size()));
        FChildCount.push_back(node->GetCount());
        std::size_t first = queue.size();
        for (TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) queue.push_back(child);
        std::shuffle(queue.begin() + static_cast<std::ptrdiff_t>(first), queue.end(), random);
    }
}
