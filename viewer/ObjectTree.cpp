// The object tree: the folders below each object node, the home node of an
// object and the reference nodes, and the view switches that decide what is
// built.
#include "PropViewMain.h"

#include "ImageIndex.h"

namespace {

TTreeNode* AddNode(TTreeNode* parent, const AnsiString& caption, TObject* data, int image) {
    TTreeNode* node = parent->GetOwner()->AddChildObject(parent, caption, data);
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
    return node;
}

TTreeNode* AddFolder(TTreeNode* parent, const char* caption, int image) {
    return AddNode(parent, caption, nullptr, image);
}

void DeleteIfEmpty(TTreeNode* folder) {
    if (folder->GetCount() == 0) folder->Delete();
}

TObject* DataOf(const TTreeNode* node) { return static_cast<TObject*>(node->GetData()); }

// Whether the object is held by a node on the path from the root down to the node's parent.
bool StandsAbove(const TTreeNode* node, const TObject* object) {
    for (const TTreeNode* above = node->GetParent(); above; above = above->GetParent())
        if (DataOf(above) == object) return true;
    return false;
}

}  // namespace

void TPropsView::AddChildNodes(TTreeNode* node, TComponent* component) {
    AddObjectNodes(node, component);
    AddComponentNodes(node, component);
}

void TPropsView::AddObjectNodes(TTreeNode* parent, TObject* object) {
    if (!ViewClassesAction->GetChecked()) return;
    TCClassesPropInfoList properties(object);
    if (properties.Count() == 0) return;
    TTreeNode* folder = AddFolder(parent, "Objects", ImageIndex::ObjectsFolder);
    for (int i = 0; i < properties.Count(); ++i) {
        TObject* held = properties.GetObject(i);
        if (!held) continue;
        TTreeNode* node = AddNode(folder, properties.GetObjectCaption(i), held, ImageIndex::ObjectNode);
        // A component is expanded where its owner lists it. An object that
        // already stands on the path above would repeat that path forever.
        if (!dynamic_cast<TComponent*>(held) && !StandsAbove(node, held)) AddObjectNodes(node, held);
    }
    DeleteIfEmpty(folder);
}

void TPropsView::AddComponentNodes(TTreeNode* parent, TObject* object) {
    auto* owner = dynamic_cast<TComponent*>(object);
    if (!owner || owner->GetComponentCount() == 0) return;
    TTreeNode* components = AddFolder(parent, "Components", ImageIndex::ComponentsFolder);
    TTreeNode* controls = AddFolder(parent, "Controls", ImageIndex::ControlsFolder);
    for (int i = 0; i < owner->GetComponentCount(); ++i) {
        TComponent* component = owner->GetComponent(i);
        if (component->GetName().IsEmpty() && !ViewNonamesAction->GetChecked()) continue;
        TTreeNode* node;
        if (dynamic_cast<TControl*>(component)) {
            if (!ViewControlsAction->GetChecked()) continue;
            int image = dynamic_cast<TWinControl*>(component) ? ImageIndex::WinControl : ImageIndex::Control;
            node = AddNode(controls, ComponentCaption(component), component, image);
        } else {
            if (!ViewComponentsAction->GetChecked()) continue;
            node = AddNode(components, ComponentCaption(component), component, ImageIndex::ObjectNode);
        }
        AddChildNodes(node, component);
    }
    DeleteIfEmpty(components);
    DeleteIfEmpty(controls);
}

TTreeNode* TPropsView::FindObjectNode(TObject* object) {
    TTreeNodes* nodes = TreeView1->GetItems();
    for (int i = 0; i < nodes->GetCount(); ++i) {
        TTreeNode* node = nodes->GetNodeFromIndex(i);
        if (DataOf(node) == object && !IsReferenceNode(node)) return node;
    }
    return nullptr;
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
