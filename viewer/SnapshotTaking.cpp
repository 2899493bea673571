#include "viewer/SnapshotTaking.h"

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
        ReadNode(nodes.GetNodeFromIndex(FNext++));
        // A getter may have destroyed a shown object, and the tree with it.
        if (DropIfStale()) return false;
    }
    FSliceNodes = FSliceNodes > INT_MAX / 2 ? INT_MAX : FSliceNodes * 2;
    if (FNext >= FTotal) {
        FSnapshot->Compact();
        FState = TState::Done;
    }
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
    FNearest[level] =
        FSnapshot->AddObject(parent, inFolder ? above->GetTextView() : std::string_view(), node->GetTextView(),
                             object->ClassName().str(), reinterpret_cast<std::uintptr_t>(object));
    FProperties.Fill(object, EveryKind());
    for (int i = 0; i < FProperties.Count(); ++i) {
        PPropInfo prop = FProperties.GetItem(i);
        FSnapshot->AddProperty(prop->Name.View(), ReadValueText(object, prop).str());
        // A getter that destroyed the object took the tree with it.
        if (!FTree.IsCurrent(FGeneration)) return;
    }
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
