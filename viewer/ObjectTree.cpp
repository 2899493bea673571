// The object tree: the folders below each object node (TTreeBuild walks
// them), the home node of an object and the reference nodes, and the view
// switches that decide what is built.
#include "viewer/PropViewMain.h"
#include "viewer/TreeBuild.h"

namespace {

TObject* DataOf(const TTreeNode* node) { return static_cast<TObject*>(node->GetData()); }

}  // namespace

void TPropsView::AddChildNodes(TTreeNode* node, TComponent* component) {
    TTreeBuild(*this).ChildNodes(node, component);
}

void TPropsView::AddObjectNodes(TTreeNode* parent, TObject* object) { TTreeBuild(*this).ObjectNodes(parent, object); }

void TPropsView::AddComponentNodes(TTreeNode* parent, TObject* object) {
    TTreeBuild(*this).ComponentNodes(parent, object);
}

// The first non-reference node in absolute order that holds the object; the
// index answers as that scan would, in constant time.
TTreeNode* TPropsView::FindObjectNode(TObject* object) {
    return FObjectNodes.Find(*TreeView1->GetItems(), object,
                             [this](TTreeNode* node) { return !IsReferenceNode(node); });
}

TTreeNode* TPropsView::OwnerObjectNode(TTreeNode* node) {
    TTreeNode* parent = node->GetParent();
    if (!parent) return nullptr;
    return parent->GetData() ? parent : parent->GetParent();
}

bool TPropsView::IsReferenceNode(TTreeNode* node) {
    if (!node->GetParent()) return false;
    auto* component = dynamic_cast<TComponent*>(DataOf(node));
    if (!component) return false;
    TTreeNode* ownerNode = OwnerObjectNode(node);
    return ownerNode && DataOf(ownerNode) != component->GetOwner();
}

void TPropsView::ViewControlsActionExecute(TObject* Sender) {
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->GetChecked());
    RebuildTree();
}
