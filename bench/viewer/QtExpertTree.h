// The expert's Qt peer of a rebuild: what a Qt programmer who cares about
// speed writes for the same job. The same graph walked through the same
// type information (GraphWalk.h) into QString captions, held by a custom
// QAbstractItemModel over plain vectors (RangeTreeModel.h): the items in
// the order they were met, each item's children as one range of a single
// array, each range sorted stably and case-insensitively, a long one by
// keys folded once and std::sort.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "bench/viewer/RangeTreeModel.h"
#include "rtl/Classes.h"

class TQtExpertModel : public TRangeTreeModel {
public:
    // Builds the model of the root's tree anew, in one model reset.
    void Build(TComponent* root);

    // The caption (Qt::DisplayRole), the image index (Qt::DecorationRole)
    // and the object (Qt::UserRole, as a quintptr).
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct TItem {
        QString Text;
        TObject* Data;
        int Image;
    };
    friend struct TQtExpertBuilder;

    struct TKeyed {
        QStringView Key;  // in FFolded
        int Item;
    };
    void SortChildren(int* first, int* last);

    std::vector<TItem> FItems;
    // A long range's folded captions, kept for the next.
    QString FFolded;
    std::vector<TKeyed> FKeyed;
};
