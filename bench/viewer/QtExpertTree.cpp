#include "bench/viewer/QtExpertTree.h"

#include <algorithm>
#include <string>

#include "bench/viewer/GraphWalk.h"

// Appends items as the walk meets them; a caption is composed in UTF-8 in
// one reused buffer and converted once.
struct TQtExpertBuilder {
    using TNode = int;
    TQtExpertModel& Model;
    std::string Caption;

    TNode Add(TNode parent, QString text, TObject* data, int image) {
        Model.FItems.push_back({std::move(text), data, image});
        return Model.AddItem(parent);
    }
    TNode Compose(TNode parent, std::string_view type, std::string_view value, TObject* data, int image) {
        Caption.assign(type).append("* ").append(value);
        return Add(parent, QString::fromUtf8(Caption.data(), static_cast<qsizetype>(Caption.size())), data, image);
    }
    TNode Root(TComponent* root) {
        return Compose(-1, graph_walk::ClassNameOf(root), root->GetName(), root, ImageIndex::ObjectNode);
    }
    // The three folder captions are shared, as QString shares its data.
    TNode Folder(TNode parent, int folder) {
        static const QString captions[] = {QString::fromLatin1(graph_walk::FolderCaptions[0]),
                                           QString::fromLatin1(graph_walk::FolderCaptions[1]),
                                           QString::fromLatin1(graph_walk::FolderCaptions[2])};
        return Add(parent, captions[folder], nullptr, graph_walk::FolderImages[folder]);
    }
    TNode Object(TNode folder, std::string_view type, std::string_view value, TObject* data, int image) {
        return Compose(folder, type, value, data, image);
    }
};

void TQtExpertModel::Build(TComponent* root) {
    beginResetModel();
    FItems.clear();
    ClearItems();
    TQtExpertBuilder builder{*this, {}};
    WalkGraph(root, builder);
    Arrange([this](int* first, int* last) { SortChildren(first, last); });
    endResetModel();
}

// Short ranges by insertion with QString's case-insensitive comparison; a
// long one by keys folded once (toCaseFolded), compared as plain strings,
// which is the order of that comparison.
void TQtExpertModel::SortChildren(int* first, int* last) {
    constexpr std::ptrdiff_t Short = 64;
    auto text = [this](int item) -> const QString& { return FItems[static_cast<std::size_t>(item)].Text; };
    if (last - first < Short) {
        for (int* i = first; i != last; ++i) {
            int item = *i;
            int* j = i;
            for (; j != first && QString::compare(text(item), text(*(j - 1)), Qt::CaseInsensitive) < 0; --j)
                *j = *(j - 1);
            *j = item;
        }
        return;
    }
    std::vector<std::pair<QString, int>> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first));
    for (int* i = first; i != last; ++i) keyed.emplace_back(text(*i).toCaseFolded(), *i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < keyed.size(); ++k) first[k] = keyed[k].second;
}

QVariant TQtExpertModel::data(const QModelIndex& index, int role) const {
    int item = ItemOf(index);
    if (item < 0) return {};
    const TItem& it = FItems[static_cast<std::size_t>(item)];
    switch (role) {
    case Qt::DisplayRole: return it.Text;
    case Qt::DecorationRole: return it.Image;
    case Qt::UserRole: return QVariant::fromValue(reinterpret_cast<quintptr>(it.Data));
    default: return {};
    }
}
