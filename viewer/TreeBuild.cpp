#include "TreeBuild.h"

#include "ImageIndex.h"
#include "SysUtils.h"

RTL_PUBLISHED(ETreeTooLarge) {}

namespace {

void DeleteIfEmpty(TTreeNode* folder) {
    if (folder->GetCount() == 0) folder->Delete();
}

bool IsPlainObject(const TObject* object) { return !dynamic_cast<const TComponent*>(object); }

}  // namespace

TTreeBuild::TTreeBuild(TPropsView& view) : FView(view), FNodes(view.TreeView1->GetItems()) {}

void TTreeBuild::ChildNodes(TTreeNode* node, TComponent* component) {
    FSteps.push_back({TStep::StartComponents, node, component});
    FSteps.push_back({TStep::StartObjects, node, component});
    Walk(node);
}

void TTreeBuild::ObjectNodes(TTreeNode* parent, TObject* object) {
    FSteps.push_back({TStep::StartObjects, parent, object});
    Walk(parent);
}

void TTreeBuild::ComponentNodes(TTreeNode* parent, TObject* object) {
    FSteps.push_back({TStep::StartComponents, parent, object});
    Walk(parent);
}

void TTreeBuild::Walk(TTreeNode* from) {
    for (TTreeNode* above = from; above; above = above->GetParent())
        if (auto* object = static_cast<TObject*>(above->GetData()); object && IsPlainObject(object))
            FOnPath.insert(object);
    while (!FSteps.empty()) {
        TStep& step = FSteps.back();
        switch (step.Kind) {
        case TStep::StartObjects:
        case TStep::StartComponents: {
            TStep start = std::move(step);
            FSteps.pop_back();
            if (start.Kind == TStep::StartObjects) StartObjects(start.Node, start.Object);
            else StartComponents(start.Node, start.Object);
            break;
        }
        case TStep::FillObjects:
            FillObjects(step);
            break;
        case TStep::FillComponents:
            FillComponents(step);
            break;
        }
    }
}

void TTreeBuild::StartObjects(TTreeNode* parent, TObject* object) {
    if (!FView.ViewClassesAction->GetChecked()) return;
    auto properties = std::make_unique<TCClassesPropInfoList>(object);
    if (properties->Count() == 0) return;
    TTreeNode* folder = AddNode(parent, "Objects", nullptr, ImageIndex::ObjectsFolder);
    if (IsPlainObject(object)) FOnPath.insert(object);
    FSteps.push_back({TStep::FillObjects, folder, object, nullptr, std::move(properties)});
}

// One property a pass; the step is not touched once another is pushed.
void TTreeBuild::FillObjects(TStep& step) {
    TCClassesPropInfoList& properties = *step.Properties;
    if (step.Next == properties.Count()) {
        DeleteIfEmpty(step.Node);
        FOnPath.erase(step.Object);
        FSteps.pop_back();
        return;
    }
    int i = step.Next++;
    TObject* held = properties.GetObject(i);
    if (!held) return;
    TTreeNode* node = AddNode(step.Node, properties.GetObjectCaption(i), held, ImageIndex::ObjectNode);
    // A component is expanded where its owner lists it. An object that
    // already stands on the path above would repeat that path forever.
    if (IsPlainObject(held) && !FOnPath.contains(held)) FSteps.push_back({TStep::StartObjects, node, held});
}

void TTreeBuild::StartComponents(TTreeNode* parent, TObject* object) {
    auto* owner = dynamic_cast<TComponent*>(object);
    if (!owner || owner->GetComponentCount() == 0) return;
    TTreeNode* components = AddNode(parent, "Components", nullptr, ImageIndex::ComponentsFolder);
    TTreeNode* controls = AddNode(parent, "Controls", nullptr, ImageIndex::ControlsFolder);
    FSteps.push_back({TStep::FillComponents, components, owner, controls});
}

// One owned component a pass; the count is read afresh on each.
void TTreeBuild::FillComponents(TStep& step) {
    auto* owner = static_cast<TComponent*>(step.Object);
    if (step.Next >= owner->GetComponentCount()) {
        DeleteIfEmpty(step.Node);
        DeleteIfEmpty(step.Controls);
        FSteps.pop_back();
        return;
    }
    TComponent* component = owner->GetComponent(step.Next++);
    if (component->GetName().IsEmpty() && !FView.ViewNonamesAction->GetChecked()) return;
    TTreeNode* node;
    if (dynamic_cast<TControl*>(component)) {
        if (!FView.ViewControlsAction->GetChecked()) return;
        int image = dynamic_cast<TWinControl*>(component) ? ImageIndex::WinControl : ImageIndex::Control;
        node = AddNode(step.Controls, TPropsView::ComponentCaption(component), component, image);
    } else {
        if (!FView.ViewComponentsAction->GetChecked()) return;
        node = AddNode(step.Node, TPropsView::ComponentCaption(component), component, ImageIndex::ObjectNode);
    }
    // Its objects first, then its own components, as AddChildNodes does.
    FSteps.push_back({TStep::StartComponents, node, component});
    FSteps.push_back({TStep::StartObjects, node, component});
}

TTreeNode* TTreeBuild::AddNode(TTreeNode* parent, const AnsiString& caption, TObject* data, int image) {
    if (FNodes->GetCount() >= TPropsView::MaxTreeNodes)
        throw ETreeTooLarge(Format("The object tree stops at %d nodes: the objects reach further than it may show",
                                   TPropsView::MaxTreeNodes));
    TTreeNode* node = FNodes->AddChildObject(parent, caption, data);
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
    return node;
}
