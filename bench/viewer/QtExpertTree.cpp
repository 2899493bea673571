#include "bench/viewer/QtExpertTree.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "bench/viewer/GraphWalk.h"
#include "plist/NodeCaption.h"

// Appends items as the walk meets them; a caption is composed in UTF-8 in
// one reused buffer and converted once.
struct TQtExpertBuilder {
    using TNode = int;
    std::vector<TQtExpertModel::TItem>& Items;
    std::string Caption;

    TNode Add(TNode parent, QString text, TObject* data, int image) {
        Items.push_back({std::move(text), data, parent, image});
        return static_cast<int>(Items.size()) - 1;
    }
    TNode Compose(TNode parent, std::string_view type, std::string_view value, TObject* data, int image) {
        WriteNodeCaption(Caption, type, value);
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
    TQtExpertBuilder builder{FItems, {}};
    WalkGraph(root, builder);
    Arrange();
    endResetModel();
}

// Every item's children gathered into one array by a counting pass, in the
// order they were met, then each range sorted.
void TQtExpertModel::Arrange() {
    const int count = static_cast<int>(FItems.size());
    FFirst.assign(static_cast<std::size_t>(count) + 1, 0);
    for (const TItem& item : FItems)
        if (item.Parent >= 0) ++FFirst[static_cast<std::size_t>(item.Parent) + 1];
    std::partial_sum(FFirst.begin(), FFirst.end(), FFirst.begin());
    FChildren.resize(static_cast<std::size_t>(std::max(FFirst.back(), 0)));
    std::vector<int> next(FFirst.begin(), FFirst.end() - 1);
    for (int i = 0; i < count; ++i)
        if (int parent = FItems[static_cast<std::size_t>(i)].Parent; parent >= 0)
            FChildren[static_cast<std::size_t>(next[static_cast<std::size_t>(parent)]++)] = i;
    FRow.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        int* first = FChildren.data() + FFirst[static_cast<std::size_t>(i)];
        int* last = FChildren.data() + FFirst[static_cast<std::size_t>(i) + 1];
        SortChildren(first, last);
        for (int* c = first; c != last; ++c) FRow[static_cast<std::size_t>(*c)] = static_cast<int>(c - first);
    }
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

QModelIndex TQtExpertModel::index(int row, int column, const QModelIndex& parent) const {
    int item = ItemOf(parent);
    if (column != 0 || row < 0 || row >= rowCount(parent)) return {};
    int child = item < 0 ? 0 : FChildren[static_cast<std::size_t>(FFirst[static_cast<std::size_t>(item)] + row)];
    return createIndex(row, 0, static_cast<quintptr>(child));
}

QModelIndex TQtExpertModel::parent(const QModelIndex& child) const {
    int item = ItemOf(child);
    if (item < 0) return {};
    int parent = FItems[static_cast<std::size_t>(item)].Parent;
    if (parent < 0) return {};
    return createIndex(FRow[static_cast<std::size_t>(parent)], 0, static_cast<quintptr>(parent));
}

int TQtExpertModel::rowCount(const QModelIndex& parent) const {
    int item = ItemOf(parent);
    if (item < 0) return FItems.empty() ? 0 : 1;
    return FFirst[static_cast<std::size_t>(item) + 1] - FFirst[static_cast<std::size_t>(item)];
}

int TQtExpertModel::columnCount(const QModelIndex&) const { return 1; }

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
