// Reference navigation: Goto Object from a list row to its object's home
// node, Go back to the node selected before, and navy for references.
#include <utility>

#include "viewer/PropViewMain.h"

void TPropsView::SelectAndReveal(TTreeNode* node) {
    node->SetSelected(true);
    node->MakeVisible();
}

void TPropsView::GotoSourceActionUpdate(TObject*) {
    TListItem* row = ListView1->GetSelected();
    GotoSourceAction->SetEnabled(row && row->GetData());
}

void TPropsView::JumpTo(TTreeNode* node) {
    FBackNode = TreeView1->GetSelected();
    SelectAndReveal(node);
}

void TPropsView::GotoSourceActionExecute(TObject*) {
    TListItem* row = ListView1->GetSelected();
    if (!row || !row->GetData()) return;
    // Taken before the selection refills the list and so frees the row.
    JumpTo(TCObjectTree::RowNode(row));
}

void TPropsView::GoBackActionUpdate(TObject*) { GoBackAction->SetEnabled(FBackNode != nullptr); }

void TPropsView::GoBackActionExecute(TObject*) {
    if (!FBackNode) return;
    SelectAndReveal(std::exchange(FBackNode, nullptr));
}

void TPropsView::TreeView1AdvancedCustomDrawItem(TCustomTreeView*, TTreeNode* Node, TCustomDrawState, TCustomDrawStage,
                                                 bool&, bool&) {
    if (!Node->GetSelected() && IsReferenceNode(Node)) TreeView1->GetCanvas()->GetFont()->SetColor(clNavy);
}

void TPropsView::ListView1AdvancedCustomDrawItem(TCustomListView*, TListItem* Item, TCustomDrawState, TCustomDrawStage,
                                                 bool&) {
    if (Item->GetData()) ListView1->GetCanvas()->GetFont()->SetColor(clNavy);
    FLiveValues->ShadeRow(Item, ListView1->GetCanvas());
}
