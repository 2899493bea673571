// The viewer's commands that open the Watches window and the Compare
// window. Each window is made by its command, shown modally and freed when
// it closes.
#include "rtl/ObjectWatch.h"
#include "viewer/PropViewMain.h"
#include "windows/CompareForm.h"
#include "windows/WatchesForm.h"

void TPropsView::WatchesActionExecute(TObject*) {
    TScopedComponent<TWatchesForm> window(new TWatchesForm(this, FWatches));
    window->ShowModal();
}

void TPropsView::CompareSnapshotActionExecute(TObject*) {
    if (!FSnapshot || FTaking) return;
    // The tree as the objects are now, with those made since it was built,
    // and the node selected before selected again.
    const TTreeNode* selected = TreeView1->GetSelected();
    const std::string path = selected ? SnapshotPathOf(selected) : std::string();
    RebuildTree();
    if (TTreeNode* again = path.empty() ? nullptr : NodeAtSnapshotPath(FTree->Nodes(), path)) SelectAndReveal(again);
    TScopedComponent<TCompareForm> window(new TCompareForm(this));
    if (TTreeNode* node = window->ShowForChoice()) JumpTo(node);
}
