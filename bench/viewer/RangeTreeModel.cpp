/*
 * Answers Qt's structure queries from the arrays Arrange fills, so they hold only after it has
 * run; an index's internal id is its item's number.
 */
#include "bench/viewer/RangeTreeModel.h"

QModelIndex TRangeTreeModel::index(int row, int column, const QModelIndex& parent) const {
    int item = ItemOf(parent);
    if (column != 0 || row < 0 || row >= rowCount(parent)) return {};
    // The invisible root has one row, item 0, so the tree's root must be added first.
    int child = item < 0 ? 0 : FChildren[At(FFirst[At(item)] + row)];
    return createIndex(row, 0, static_cast<quintptr>(child));
}

QModelIndex TRangeTreeModel::parent(const QModelIndex& child) const {
    int item = ItemOf(child);
    if (item < 0) return {};
    int parent = FParent[At(item)];
    if (parent < 0) return {};
    return createIndex(FRow[At(parent)], 0, static_cast<quintptr>(parent));
}

int TRangeTreeModel::rowCount(const QModelIndex& parent) const {
    int item = ItemOf(parent);
    if (item < 0) return FParent.empty() ? 0 : 1;
    return FFirst[At(item) + 1] - FFirst[At(item)];
}

int TRangeTreeModel::columnCount(const QModelIndex&) const { return 1; }
