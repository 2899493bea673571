/*
 * Fills a flat tree model from one graph walk and answers data queries from it. The builder
 * appends each caption to a shared buffer and records its offset and length, then siblings are
 * sorted by those captions. Clearing, walking and sorting all happen inside one model reset.
 */
#include "bench/viewer/LeanTree.h"

#include "bench/viewer/GraphWalk.h"
#include "rtl/TextSort.h"

// Appends items as the walk meets them, each caption written once, at the
// end of the buffer.
struct TLeanBuilder {
    using TNode = int;
    TLeanModel& Model;

    // The item whose caption was written from `at` to the buffer's end.
    TNode Add(TNode parent, std::size_t at, TObject* data, int image) {
        const std::size_t length = Model.FTexts.size() - at;
        // TextOf and data look this record up by the number AddItem returns, so the two must stay
        // in step.
        Model.FItems.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length), data, image});
        return Model.AddItem(parent);
    }
    TNode Root(TComponent* root) {
        return Object(-1, graph_walk::ClassNameOf(root), root->GetName(), root, ImageIndex::ObjectNode);
    }
    TNode Folder(TNode parent, int folder) {
        const std::size_t at = Model.FTexts.size();
        Model.FTexts.append(graph_walk::FolderCaptions[folder]);
        return Add(parent, at, nullptr, graph_walk::FolderImages[folder]);
    }
    TNode Object(TNode folder, std::string_view type, std::string_view value, TObject* data, int image) {
        // Taken before the append: in an empty buffer "TForm* Form1" gets offset 0 and length 12,
        // and the next caption starts at 12.
        const std::size_t at = Model.FTexts.size();
        Model.FTexts.append(type).append("* ").append(value);
        return Add(folder, at, data, image);
    }
};

void TLeanModel::Build(TComponent* root) {
    beginResetModel();
    FItems.clear();
    FTexts.clear();
    ClearItems();
    TLeanBuilder builder{*this};
    WalkGraph(root, builder);
    // Sorted only after the walk, when the buffer has stopped growing and views into it stay
    // valid.
    Arrange(
        [this](int* first, int* last) { StableSortByText(first, last, [this](int item) { return TextOf(item); }); });
    endResetModel();
}

QVariant TLeanModel::data(const QModelIndex& index, int role) const {
    int item = ItemOf(index);
    if (item < 0) return {};
    const TItem& it = FItems[static_cast<std::size_t>(item)];
    switch (role) {
    case Qt::DisplayRole: {
        std::string_view text = TextOf(item);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::DecorationRole: return it.Image;
    // Folders carry a null object, so they give 0 here.
    case Qt::UserRole: return QVariant::fromValue(reinterpret_cast<quintptr>(it.Data));
    default: return {};
    }
}
