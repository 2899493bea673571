// The Qt peer of a rebuild: the same captions appended as rows of a
// QStandardItemModel, each parent's children in one call, then sorted.
#pragma once

#include <QStandardItemModel>

#include "bench/viewer/CaptionTree.h"

class TQtTree {
public:
    explicit TQtTree(const TCaptionTree& captions);
    // Every item, at any level.
    int Count() const;
    // Whether every level is in the model's sorted order.
    bool Sorted() const;

private:
    QStandardItemModel FModel;
};
