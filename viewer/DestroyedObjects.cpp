// Objects that go while the viewer shows them. Once a tree is shown, every
// destruction in the process is heard; when a node or the list may point at
// the object, every node and row is dropped at once, without walking the
// graph (the object is half destroyed and still in its owner's list), and
// the tree is built anew at the next idle moment, once the destruction is
// over, as after any other change.
#include "viewer/PropViewMain.h"
#include "viewer/ScopedFlag.h"

void TPropsView::WatchShownObjects() {
    FDestructionListener = AddDestructionListener([this](TComponent* component) { ObjectDestroyed(component); });
    FObjectDestructionListener =
        AddObjectDestructionListener([this](const TObject* object) { ObjectDestroyed(object); });
}

void TPropsView::StopWatching() {
    FDestructionListener.Reset();
    FObjectDestructionListener.Reset();
}

void TPropsView::ForgetTree(TTreeLoss why) {
    StopWatching();
    // Go back must never reach a freed node.
    FBackNode = nullptr;
    FRootNode = nullptr;
    FTree->Forget(why);
}

void TPropsView::ClearRows() {
    TScopedFlag own(FClearingRows);
    ListView1->GetItems()->Clear();
    FLiveValues->RowsRefilled();
}

void TPropsView::ObjectDestroyed(const TObject* object) {
    if (FClearingRows) return;
    if (object != FPropInfoList->Object() && !FTree->Holds(object)) return;
    ForgetTree(TTreeLoss::ObjectDestroyed);
    FPropInfoList->Clear();
    ClearRows();
    TreeView1->GetItems()->Clear();
    FRebuildPending = true;
}

// Hidden, the window waits: showing it again rebuilds the tree anyway.
void TPropsView::RebuildIfDropped() {
    if (FRebuildPending && GetVisible()) RebuildTree();
}
