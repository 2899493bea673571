// The expert's Qt peer of a rebuild: what a Qt programmer who cares about
// speed writes for the same job. The same graph walked through the same
// type information (GraphWalk.h) into QString captions, held by a custom
// QAbstractItemModel over plain vectors: the items in the order they were
// met, each item's children as one range of a single array, each range
// sorted stably and case-insensitively.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <vector>

#include "rtl/Classes.h"

class TQtExpertModel : public QAbstractItemModel {
public:
    // Builds the model of the root's tree anew, in one model reset.
    void Build(TComponent* root);
    int Count() const { return static_cast<int>(FItems.size()); }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    // The caption (Qt::DisplayRole), the image index (Qt::DecorationRole)
    // and the object (Qt::UserRole, as a quintptr).
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct TItem {
        QString Text;
        TObject* Data;
        int Parent;  // -1 for the root
        int Image;
    };
    friend struct TQtExpertBuilder;

    int ItemOf(const QModelIndex& index) const { return index.isValid() ? static_cast<int>(index.internalId()) : -1; }
    void Arrange();
    void SortChildren(int* first, int* last);

    std::vector<TItem> FItems;
    // Item i's children are FChildren[FFirst[i] .. FFirst[i + 1]), sorted.
    std::vector<int> FFirst;
    std::vector<int> FChildren;
    std::vector<int> FRow;  // each item's row under its parent
};
