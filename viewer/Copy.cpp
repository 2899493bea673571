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
        TListItem* row = ListView1->GetSelected();
        if (!row) return;
        TStrings* subItems = row->GetSubItems();
        AnsiString value = subItems->GetCount() > 0 ? subItems->Get(0) : AnsiString();
        return Clipboard()->SetAsText(row->GetCaption() + " = " + value);
    }
    if (TTreeNode* node = TreeView1->GetSelected()) Clipboard()->SetAsText(NodePath(node));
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
