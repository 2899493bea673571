#include "viewer/ObjectTree.h"

#include <string>
#include <vector>

TCObjectTree::TCObjectTree(TCustomTreeView& view) : FView(view) {}

AnsiString TCObjectTree::ComponentCaption(TComponent* component) {
    return NodeCaption(component->ClassName(), component->GetName());
}

TNodeCaptionPieces TCObjectTree::ComponentCaptionPieces(TComponent* component, TClass cls) {
    return NodeCaptionPieces(cls->ClassName(), component->GetName());
}

AnsiString TCObjectTree::NodePath(const TTreeNode* node) {
    std::vector<const TTreeNode*> chain;
    for (; node; node = node->GetParent()) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += " | ";
        path += (*it)->GetTextView();
    }
    return path;
}

// The build puts an object into every node it makes with data.
TObject* TCObjectTree::ObjectOf(const TTreeNode* node) { return static_cast<TObject*>(node->GetData()); }

TObject* TCObjectTree::NodeObject(const TTreeNode* node) {
    if (TObject* object = ObjectOf(node)) return object;
    const TTreeNode* parent = node->GetParent();
    return parent ? ObjectOf(parent) : nullptr;
}

TTreeNode* TCObjectTree::RowNode(const TListItem* row) { return static_cast<TTreeNode*>(row->GetData()); }

TTreeNode* TCObjectTree::OwnerObjectNode(TTreeNode* node) {
    TTreeNode* parent = node->GetParent();
    if (!parent) return nullptr;
    return parent->GetData() ? parent : parent->GetParent();
}

bool TCObjectTree::IsReferenceNode(TTreeNode* node) {
    if (!node->GetParent()) return false;
    auto* component = dynamic_cast<TComponent*>(ObjectOf(node));
    if (!component) return false;
    TTreeNode* ownerNode = OwnerObjectNode(node);
    return ownerNode && ObjectOf(ownerNode) != component->GetOwner();
}

// The index answers as a scan in absolute order would, in constant time.
TTreeNode* TCObjectTree::FindObjectNode(TObject* object) {
    return FObjectNodes.Find(Nodes(), object, [](TTreeNode* node) { return !IsReferenceNode(node); });
}

bool TCObjectTree::Holds(const TObject* object) { return FObjectNodes.Holds(Nodes(), object); }

void TCObjectTree::Forget(TTreeLoss why) {
    FObjectNodes.Clear();
    ++FGeneration;
    if (why == TTreeLoss::ObjectDestroyed) FObjectLossGeneration = FGeneration;
}

TTreeLoss TCObjectTree::LossSince(unsigned generation) const {
    return FObjectLossGeneration > generation ? TTreeLoss::ObjectDestroyed : TTreeLoss::Rebuilt;
}

// In absolute order the nodes of a big sorted tree lie anywhere in memory:
// while a node's properties are read, the nodes a few places on are fetched
// into the cache, and the objects of those half as far on.
void TCObjectTree::PrefetchAhead(const TTreeNodes& nodes, int index) {
    constexpr int Ahead = 4;
    const int total = nodes.GetCount();
    if (index + Ahead < total) __builtin_prefetch(nodes.GetNodeFromIndex(index + Ahead));
    if (index + Ahead / 2 < total)
        if (TObject* object = ObjectOf(nodes.GetNodeFromIndex(index + Ahead / 2))) __builtin_prefetch(object);
}
