// What the Qt peers of a rebuild share: a QAbstractItemModel over items in
// plain vectors, added in the order a walk meets them, each item's children
// one range of a single array made by a counting pass and sorted by the
// peer's own sort. A peer keeps its items' captions and data beside.
#pragma once

#include <QAbstractItemModel>
#include <numeric>
#include <vector>

class TRangeTreeModel : public QAbstractItemModel {
public:
    int Count() const { return static_cast<int>(FParent.size()); }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;

protected:
    // The item an index stands for, -1 for the invisible root.
    static int ItemOf(const QModelIndex& index) { return index.isValid() ? static_cast<int>(index.internalId()) : -1; }
    void ClearItems() { FParent.clear(); }
    // A new item under parent (-1: the root); its number.
    int AddItem(int parent) {
        FParent.push_back(parent);
        return Count() - 1;
    }
    // Gathers each item's children in the order they were added, then
    // sort(first, last) puts each range of item numbers in its order.
    template <class Sort>
    void Arrange(Sort sort);

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }

    std::vector<int> FParent;  // -1 for the root
    // Item i's children are FChildren[FFirst[i] .. FFirst[i + 1]), sorted.
    std::vector<int> FFirst;
    std::vector<int> FChildren;
    std::vector<int> FRow;  // each item's row under its parent
};

template <class Sort>
void TRangeTreeModel::Arrange(Sort sort) {
    const int count = Count();
    FFirst.assign(At(count) + 1, 0);
    for (int parent : FParent)
        if (parent >= 0) ++FFirst[At(parent) + 1];
    std::partial_sum(FFirst.begin(), FFirst.end(), FFirst.begin());
    FChildren.resize(At(FFirst.back()));
    std::vector<int> next(FFirst.begin(), FFirst.end() - 1);
    for (int i = 0; i < count; ++i)
        if (int parent = FParent[At(i)]; parent >= 0) FChildren[At(next[At(parent)]++)] = i;
    FRow.assign(At(count), 0);
    for (int i = 0; i < count; ++i) {
        int* first = FChildren.data() + FFirst[At(i)];
        int* last = FChildren.data() + FFirst[At(i) + 1];
        sort(first, last);
        for (int* c = first; c != last; ++c) FRow[At(*c)] = static_cast<int>(c - first);
    }
}
