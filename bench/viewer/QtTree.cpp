/*
 * Builds a standard Qt item model from a caption tree, one item per caption, and lets the model
 * sort it. Count and Sorted both go through EachItem, whose visiting order does not matter to
 * them.
 */
#include "bench/viewer/QtTree.h"

#include <vector>

TQtTree::TQtTree(const TCaptionTree& captions) {
    if (captions.Count() == 0) return;
    // Items by caption number, to find a parent again; the model owns them once they are appended.
    std::vector<QStandardItem*> items(static_cast<std::size_t>(captions.Count()));
    auto make = [&](int i) {
        return items[static_cast<std::size_t>(i)] = new QStandardItem(QString::fromUtf8(captions.Text(i).c_str()));
    };
    FModel.invisibleRootItem()->appendRow(make(0));
    // Breadth first: a parent is in the model before its children are made.
    for (int i = 0; i < captions.Count(); ++i) {
        if (captions.ChildCount(i) == 0) continue;
        QList<QStandardItem*> row;
        row.reserve(captions.ChildCount(i));
        for (int c = captions.FirstChild(i); c < captions.FirstChild(i) + captions.ChildCount(i); ++c)
            row.append(make(c));
        // The slot must be filled by now, so a child's number has to be above its parent's.
        items[static_cast<std::size_t>(i)]->appendRows(row);
    }
    // Sorts every level, as the model's sort descends into the children.
    FModel.sort(0);
}

namespace {

template <class Visit>
void EachItem(QStandardItem* item, Visit visit) {
    std::vector<QStandardItem*> pending{item};
    while (!pending.empty()) {
        QStandardItem* parent = pending.back();
        pending.pop_back();
        visit(parent);
        for (int r = 0; r < parent->rowCount(); ++r) pending.push_back(parent->child(r));
    }
}

}  // namespace

int TQtTree::Count() const {
    int count = -1;  // not the invisible root
    EachItem(FModel.invisibleRootItem(), [&](QStandardItem*) { ++count; });
    return count;
}

bool TQtTree::Sorted() const {
    bool sorted = true;
    EachItem(FModel.invisibleRootItem(), [&](QStandardItem* parent) {
        // Only neighbours under one parent are compared, and equal ones pass.
        for (int r = 1; r < parent->rowCount(); ++r) sorted = sorted && !(*parent->child(r) < *parent->child(r - 1));
    });
    return sorted;
}
