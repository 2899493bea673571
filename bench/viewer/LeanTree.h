// The lean eager peer of a rebuild: the least a rebuild can do with the
// same walk (GraphWalk.h). Every caption composed into one buffer, the
// children as index ranges from a counting pass (RangeTreeModel.h), each
// range sorted by the project's own text sort (StableSortByText), and a
// QString made only when the model is asked for a caption. It keeps no
// index of the objects' homes, which the viewer's rebuild also makes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/viewer/RangeTreeModel.h"
#include "rtl/Classes.h"

class TLeanModel : public TRangeTreeModel {
public:
    // Builds the model of the root's tree anew, in one model reset.
    void Build(TComponent* root);

    // The caption (Qt::DisplayRole), the image index (Qt::DecorationRole)
    // and the object (Qt::UserRole, as a quintptr).
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct TItem {
        std::uint32_t TextAt;  // in FTexts
        std::uint32_t TextLength;
        TObject* Data;
        int Image;
    };
    friend struct TLeanBuilder;

    std::string_view TextOf(int item) const {
        const TItem& it = FItems[static_cast<std::size_t>(item)];
        return std::string_view(FTexts).substr(it.TextAt, it.TextLength);
    }

    std::vector<TItem> FItems;
    std::string FTexts;
};
