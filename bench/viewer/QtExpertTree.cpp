#include "bench/viewer/QtExpertTree.h"

#include <algorithm>
#include <string>

#include "bench/viewer/GraphWalk.h"
#include "plist/NodeCaption.h"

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
    ClearItems();
    TQtExpertBuilder builder{*this, {}};
    WalkGraph(root, builder);
    Arrange([this](int* first, int* last) { SortChildren(first, last); });
    endResetModel();
}

// Keys folded once (QChar::toCaseFolded) into one buffer and compared as
// plain UTF-16, which is the order of QString's case-insensitive
// comparison, sorted by std::sort with ties broken by the order of adding,
// so that it is stable.
void TQtExpertModel::SortChildren(int* first, int* last) {
    if (last - first < 2) return;
    auto text = [this](int item) -> const QString& { return FItems[static_cast<std::size_t>(item)].Text; };
    qsizetype length = 0;
    for (int* i = first; i != last; ++i) length += text(*i).size();
    FFolded.resize(length);
    QChar* out = FFolded.data();
    FKeyed.clear();
    for (int* i = first; i != last; ++i) {
        const QChar* key = out;
        for (QChar c : text(*i)) *out++ = c.toCaseFolded();
        FKeyed.push_back({QStringView(key, out - key), *i});
    }
    const auto before = [](const TKeyed& a, const TKeyed& b) {
        const int order = a.Key.compare(b.Key);
        return order != 0 ? order < 0 : a.Item < b.Item;
    };
    std::sort(FKeyed.begin(), FKeyed.end(), before);
    for (std::size_t k = 0; k < FKeyed.size(); ++k) first[k] = FKeyed[k].Item;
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
