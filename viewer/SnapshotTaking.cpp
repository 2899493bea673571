#include "viewer/SnapshotTaking.h"

#include <algorithm>
#include <climits>

#include "vcl/Forms.h"

namespace {

TTypeKinds EveryKind() {
    TTypeKinds kinds;
    for (int kind = 0; kind < TypeKindCount; ++kind) kinds.Include(static_cast<TTypeKind>(kind));
    return kinds;
}

}  // namespace

TCSnapshotTaking::TCSnapshotTaking(const TCObjectTree& tree, TClock clock)
    : FTree(tree),
      FClock(std::move(clock)),
      FGeneration(tree.Generation()),
      FTotal(tree.Nodes().GetCount()),
      FSnapshot(std::make_unique<TCSnapshot>()) {
    FSnapshot->RunId = TCSnapshot::ThisRun();
    FSnapshot->TakenAt = Application->UtcNow() / 1000;
}

bool TCSnapshotTaking::DropIfStale() {
    if (FTree.IsCurrent(FGeneration)) return false;
    FDroppedForDestruction = FTree.LossSince(FGeneration) == TTreeLoss::ObjectDestroyed;
    FState = TState::Dropped;
    FSnapshot.reset();
    return true;
}

bool TCSnapshotTaking::Slice(std::int64_t deadline) {
    if (!Running() || DropIfStale()) return false;
    const TTreeNodes& nodes = FTree.Nodes();
    for (int n = 0; n < FSliceNodes && FNext < FTotal; ++n) {
        if (n > 0 && FClock() >= deadline) break;
        TCObjectTree::PrefetchAhead(nodes, FNext);
        ReadNode(nodes.GetNodeFromIndex(FNext++));
        // A getter may have destroyed a shown object, and the tree with it.
        if (DropIfStale()) return false;
    }
    FSliceNodes = FSliceNodes > INT_MAX / 2 ? INT_MAX : FSliceNodes * 2;
    if (FNext >= FTotal) FState = TState::Done;
    return Running();
}

void TCSnapshotTaking::Run() {
    FSliceNodes = INT_MAX;
    while (Slice(INT64_MAX)) {
    }
}

void TCSnapshotTaking::Cancel() {
    if (!Running()) return;
    FState = TState::Cancelled;
    FSnapshot.reset();
}

void TCSnapshotTaking::ReadNode(const TTreeNode* node) {
    const auto level = static_cast<std::size_t>(node->GetLevel());
    if (FNearest.size() <= level) FNearest.resize(level + 1);
    const std::uint32_t parent = level == 0 ? TCSnapshot::NoParent : FNearest[level - 1];
    TObject* object = TCObjectTree::ObjectOf(node);
    if (!object) {
        // A folder: its children's parent is the object above it.
        FNearest[level] = parent;
        return;
    }
    const TTreeNode* above = node->GetParent();
    const bool inFolder = above && !TCObjectTree::ObjectOf(above);
    const TClassTexts& texts = TextsOf(object->ClassType(), object);
    TCTextPool& pool = FSnapshot->Texts();
    const std::uint32_t added = FSnapshot->AddObjectIds(
        {parent, inFolder ? pool.Intern(above->GetTextView()) : TTextId{0}, pool.Intern(node->GetTextView()),
         texts.ClassName, 0, 0, reinterpret_cast<std::uintptr_t>(object)});
    FNearest[level] = added;
    for (std::size_t i = 0; i < texts.Properties.size(); ++i) {
        const AnsiString value = ReadValueText(object, texts.Properties[i]);
        // A getter that destroyed the object took the tree with it.
        if (!FTree.IsCurrent(FGeneration)) return;
        FSnapshot->AddPropertyTo(added, {texts.Names[i], pool.Intern(value.str())});
    }
}

// Objects of one class often come together: the last class is kept at hand.
const TCSnapshotTaking::TClassTexts& TCSnapshotTaking::TextsOf(TClass cls, TObject* object) {
    if (cls == FLastClass) return *FLastTexts;
    auto [place, added] = FClasses.try_emplace(cls);
    if (added) {
        TClassTexts& texts = place->second;
        FProperties.Fill(object, EveryKind());
        for (int i = 0; i < FProperties.Count(); ++i) {
            texts.Properties.push_back(FProperties.GetItem(i));
            texts.Names.push_back(FSnapshot->Texts().Intern(FProperties.GetItem(i)->Name.View()));
        }
        texts.ClassName = FSnapshot->Texts().Intern(object->ClassName().str());
    }
    FLastClass = cls;
    FLastTexts = &place->second;
    return place->second;
}

std::unique_ptr<TCSnapshot> TCSnapshotTaking::TakeSnapshot() {
    return FState == TState::Done ? std::move(FSnapshot) : nullptr;
}

std::string SnapshotPathOf(const TTreeNode* node) {
    std::string path;
    for (; node; node = node->GetParent())
        path.insert(0, path.empty() ? std::string(node->GetTextView())
                                    : std::string(node->GetTextView()) + TCSnapshot::PathSeparator);
    return path;
}

TTreeNode* NodeAtSnapshotPath(const TTreeNodes& nodes, std::string_view path) {
    TTreeNode* node = nullptr;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find(TCSnapshot::PathSeparator, start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view caption = path.substr(start, end - start);
        TTreeNode* next = node ? node->GetFirstChild() : nodes.GetFirstNode();
        while (next && next->GetTextView() != caption) next = next->GetNextSibling();
        if (!next) return nullptr;
        node = next;
        start = end + 1;
    }
    return node;
}
