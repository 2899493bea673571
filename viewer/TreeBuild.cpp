#include "viewer/TreeBuild.h"

#include <utility>

#include "rtl/SysUtils.h"
#include "viewer/ImageIndex.h"

RTL_PUBLISHED(ETreeTooLarge) {}

namespace {

struct TFolderLook {
    std::string_view Caption;
    int Image;
};

// By TTreeBuild::TFolder.
const TFolderLook Folders[] = {
    {"Objects", ImageIndex::ObjectsFolder},
    {"Components", ImageIndex::ComponentsFolder},
    {"Controls", ImageIndex::ControlsFolder},
};

}  // namespace

TTreeNode* TCObjectTree::AddRootNode(TComponent* root) {
    TTreeNode* node = Nodes().AddChildObject(nullptr, ComponentCaption(root), static_cast<TObject*>(root));
    node->SetImageIndex(ImageIndex::ObjectNode);
    node->SetSelectedIndex(ImageIndex::ObjectNode);
    FObjectNodes.Collect(node, true);
    return node;
}

void TCObjectTree::AddChildNodes(TTreeNode* node, TComponent* component, const TTreeSwitches& switches) {
    TTreeBuild(Nodes(), FObjectNodes, switches).ChildNodes(node, component);
}

void TCObjectTree::AddObjectNodes(TTreeNode* parent, TObject* object, const TTreeSwitches& switches) {
    TTreeBuild(Nodes(), FObjectNodes, switches).ObjectNodes(parent, object);
}

void TCObjectTree::AddComponentNodes(TTreeNode* parent, TObject* object, const TTreeSwitches& switches) {
    TTreeBuild(Nodes(), FObjectNodes, switches).ComponentNodes(parent, object);
}

void TCObjectTree::Complete(TTreeNode* root) {
    FView.AlphaSort(true);
    FObjectNodes.Complete(Nodes());
    root->Expand(false);
}

// The class tests ask the class model, which answers as dynamic_cast would
// for the classes it knows, and in a few loads rather than the type_info
// string compares of a cast across libraries.
TTreeBuild::TTreeBuild(TTreeNodes& nodes, TObjectNodeIndex& index, const TTreeSwitches& switches)
    : FNodes(nodes),
      FIndex(index),
      FSwitches(switches),
      FComponentClass(TComponent::StaticClass()),
      FControlClass(TControl::StaticClass()),
      FWinControlClass(TWinControl::StaticClass()) {}

bool TTreeBuild::IsPlainObject(const TObject* object) const { return !object->InheritsFrom(FComponentClass); }

// IsReferenceNode of a node for the object in a folder of the holder's node,
// known here without asking: the folder has no data, so the holder's node
// is the node's owner-object node.
bool TTreeBuild::IsReference(TObject* object, TTreeNode* holder) const {
    return !IsPlainObject(object) && static_cast<TComponent*>(object)->GetOwner() != TCObjectTree::ObjectOf(holder);
}

void TTreeBuild::ChildNodes(TTreeNode* node, TComponent* component) {
    FSteps.push_back({.Kind = TStep::StartComponents, .Node = node, .Object = component});
    FSteps.push_back({.Kind = TStep::StartObjects, .Node = node, .Object = component});
    Walk(node);
}

void TTreeBuild::ObjectNodes(TTreeNode* parent, TObject* object) {
    FSteps.push_back({.Kind = TStep::StartObjects, .Node = parent, .Object = object});
    Walk(parent);
}

// Only a component owns components.
void TTreeBuild::ComponentNodes(TTreeNode* parent, TObject* object) {
    if (object && !IsPlainObject(object))
        FSteps.push_back({.Kind = TStep::StartComponents, .Node = parent, .Object = object});
    Walk(parent);
}

void TTreeBuild::Walk(TTreeNode* from) {
    for (TTreeNode* above = from; above; above = above->GetParent())
        if (TObject* object = TCObjectTree::ObjectOf(above); object && IsPlainObject(object)) FOnPath.insert(object);
    try {
        while (!FSteps.empty()) {
            TStep& step = FSteps.back();
            switch (step.Kind) {
            case TStep::StartObjects:
            case TStep::StartComponents: {
                const TStep start = std::move(step);
                FSteps.pop_back();
                if (start.Kind == TStep::StartObjects)
                    StartObjects(start.Node, start.Object, IsPlainObject(start.Object));
                else StartComponents(start.Node, static_cast<TComponent*>(start.Object));
                break;
            }
            case TStep::FillObjects: FillObjects(step); break;
            case TStep::FillComponents: FillComponents(step); break;
            }
        }
    } catch (...) {
        MakeDueFolders();
        throw;
    }
}

void TTreeBuild::StartObjects(TTreeNode* parent, TObject* object, bool plain) {
    if (!FSwitches.Objects) return;
    std::unique_ptr<TCClassesPropInfoList> properties = ClassesList(object);
    if (properties->Count() == 0) {
        FSpareLists.push_back(std::move(properties));
        return;
    }
    CheckBudget();
    if (plain) FOnPath.insert(object);
    FSteps.push_back({.Kind = TStep::FillObjects,
                      .Plain = plain,
                      .Node = parent,
                      .Object = object,
                      .Properties = std::move(properties)});
    ++FDueFolders;
}

// One object a pass, the properties that hold none read on the way; the
// step is not touched once another is pushed.
void TTreeBuild::FillObjects(TStep& step) {
    TCClassesPropInfoList& properties = *step.Properties;
    TObject* held = nullptr;
    int i = 0;
    while (!held && step.Next < properties.Count()) held = properties.GetObject(i = step.Next++);
    if (!held) {
        if (!step.Folder) --FDueFolders;  // the recursion deletes it again, empty
        if (step.Plain) FOnPath.erase(step.Object);
        FSpareLists.push_back(std::move(step.Properties));
        FSteps.pop_back();
        return;
    }
    TNodeCaptionPieces caption = properties.GetObjectCaptionPieces(i);
    CheckBudget();
    if (!step.Folder) step.Folder = MakeFolder(step.Node, ObjectsFolder);
    TTreeNode* node = AddNode(step.Folder, caption, held, ImageIndex::ObjectNode, !IsReference(held, step.Node));
    // A component is expanded where its owner lists it. An object that
    // already stands on the path above would repeat that path forever. Its
    // start would be the next step taken: taken at once.
    if (IsPlainObject(held) && !FOnPath.contains(held)) StartObjects(node, held, true);
}

void TTreeBuild::StartComponents(TTreeNode* parent, TComponent* owner) {
    if (owner->GetComponentCount() == 0) return;
    // The recursion adds "Components", then "Controls", each past a budget check.
    CheckBudget();
    FSteps.push_back({.Kind = TStep::FillComponents, .Node = parent, .Object = owner});
    ++FDueFolders;
    CheckBudget();
    FSteps.back().ControlsDue = true;
    ++FDueFolders;
}

// One owned component a pass; the count is read afresh on each.
void TTreeBuild::FillComponents(TStep& step) {
    auto* owner = static_cast<TComponent*>(step.Object);
    if (step.Next >= owner->GetComponentCount()) {
        // What the recursion deletes again, empty, is never made.
        if (!step.Folder) --FDueFolders;
        if (!step.Controls) --FDueFolders;
        FSteps.pop_back();
        return;
    }
    TComponent* component = owner->GetComponent(step.Next++);
    if (component->GetName().IsEmpty() && !FSwitches.NoNames) return;
    const TClass cls = component->ClassType();
    bool control = cls->InheritsFrom(FControlClass);
    if (!(control ? FSwitches.Controls : FSwitches.Components)) return;
    int image = !control                              ? ImageIndex::ObjectNode
                : cls->InheritsFrom(FWinControlClass) ? ImageIndex::WinControl
                                                      : ImageIndex::Control;
    CheckBudget();
    if (!control && !step.Folder) step.Folder = MakeComponentsFolder(step);
    if (control && !step.Controls) step.Controls = MakeFolder(step.Node, ControlsFolder);
    // Listed by its owner: a reference only when the owner's node holds another object.
    TTreeNode* node =
        AddNode(control ? step.Controls : step.Folder, TCObjectTree::ComponentCaptionPieces(component, cls), component,
                image, owner == TCObjectTree::ObjectOf(step.Node));
    // Its objects first, then its own components, as AddChildNodes does:
    // the start of its objects would be the next step taken, so it is
    // taken at once.
    FSteps.push_back({.Kind = TStep::StartComponents, .Node = node, .Object = component});
    StartObjects(node, component, false);
}

std::unique_ptr<TCClassesPropInfoList> TTreeBuild::ClassesList(TObject* object) {
    if (FSpareLists.empty()) return std::make_unique<TCClassesPropInfoList>(object);
    std::unique_ptr<TCClassesPropInfoList> list = std::move(FSpareLists.back());
    FSpareLists.pop_back();
    list->Fill(object);
    return list;
}

// A due folder made: the node count the budget sees stays the same.
TTreeNode* TTreeBuild::MakeFolder(TTreeNode* parent, TFolder which, TTreeNode* before) {
    TTreeNode* folder = before ? FNodes.InsertObject(before, Folders[which].Caption, nullptr)
                               : FNodes.AddChild(parent, Folders[which].Caption);
    folder->SetImageIndex(Folders[which].Image);
    folder->SetSelectedIndex(Folders[which].Image);
    --FDueFolders;
    return folder;
}

// Each of an object node's folders is the last child it has when made, or
// "Components" goes before "Controls", so making it now puts it where the
// recursion would have.
void TTreeBuild::MakeDueFolders() {
    for (TStep& step : FSteps) {
        if (step.Kind == TStep::FillObjects && !step.Folder) step.Folder = MakeFolder(step.Node, ObjectsFolder);
        if (step.Kind != TStep::FillComponents) continue;
        if (!step.Folder) step.Folder = MakeComponentsFolder(step);
        if (step.ControlsDue && !step.Controls) step.Controls = MakeFolder(step.Node, ControlsFolder);
    }
}

// "Components" comes before "Controls", as the recursion adds them, even
// when a control came first and "Controls" was made then.
TTreeNode* TTreeBuild::MakeComponentsFolder(const TStep& step) {
    return MakeFolder(step.Node, ComponentsFolder, step.Controls);
}

void TTreeBuild::RaiseTooLarge() {
    throw ETreeTooLarge(Format("The object tree stops at %d nodes: the objects reach further than it may show",
                               TCObjectTree::MaxTreeNodes));
}

TTreeNode* TTreeBuild::AddNode(TTreeNode* parent, const TNodeCaptionPieces& caption, TObject* data, int image,
                               bool home) {
    TTreeNode* node = FNodes.AddChildObject(parent, caption, data);
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
    FIndex.Collect(node, home);
    return node;
}
