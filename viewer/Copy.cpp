// Copy and Copy all: from the list when it has the focus, otherwise from
// the tree.
#include "vcl/Clipbrd.h"
#include "viewer/CopyText.h"
#include "viewer/PropViewMain.h"

void TPropsView::CopyActionUpdate(TObject*) {
    CopyAction->SetEnabled(GetActiveControl() == ListView1 ? ListView1->GetSelected() != nullptr
                                                           : TreeView1->GetSelected() != nullptr);
}

// The row as "Name = Value", or the node's path.
void TPropsView::CopyActionExecute(TObject*) {
    if (GetActiveControl() == ListView1) {
        if (TListItem* row = ListView1->GetSelected()) Clipboard()->SetAsText(RowText(*row));
        return;
    }
    if (TTreeNode* node = TreeView1->GetSelected()) Clipboard()->SetAsText(TCObjectTree::NodePath(node));
}

void TPropsView::CopyAllActionUpdate(TObject*) {
    CopyAllAction->SetEnabled(GetActiveControl() == ListView1 ? ListView1->GetItems()->GetCount() > 0
                                                              : TreeView1->GetSelected() != nullptr);
}

// Every row under a header line, or the branch shown below the selected node.
void TPropsView::CopyAllActionExecute(TObject*) {
    if (GetActiveControl() == ListView1) {
        if (ListView1->GetItems()->GetCount() > 0) Clipboard()->SetAsText(RowsText(*ListView1));
        return;
    }
    if (TTreeNode* node = TreeView1->GetSelected()) Clipboard()->SetAsText(ShownBranchText(node));
}
