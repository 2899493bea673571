// The viewer's commands that open the Find window: Find and Find
// references. The viewer keeps one window, made on first use, so that it
// opens again as it was left.
#include "rtl/SysUtils.h"
#include "viewer/PropViewMain.h"
#include "windows/FindForm.h"

namespace {

TFindForm* FindWindowOf(TPropsView* viewer) {
    if (auto* window = dynamic_cast<TFindForm*>(viewer->FindComponent("FindForm"))) return window;
    return new TFindForm(viewer);
}

}  // namespace

void TPropsView::FindActionExecute(TObject*) { GoToResult(FindWindowOf(this)->ShowForChoice()); }

// A property's result selects its row too, scrolled into view, unless the
// filters leave the row out, which the status line says.
void TPropsView::GoToResult(const TSearchHit& hit) {
    if (!hit.Node) return;
    JumpTo(hit.Node);
    if (hit.Property.IsEmpty()) return;
    TListItems* rows = ListView1->GetItems();
    for (int i = 0; i < rows->GetCount(); ++i)
        if (TListItem* row = rows->GetItem(i); row->GetCaption() == hit.Property) {
            SetActiveControl(ListView1);
            ListView1->SetSelected(row);
            row->MakeVisible();
            return;
        }
    StatusBar1->SetSimpleText("The property filters hide " + hit.Property);
}

TListItem* TPropsView::ReferenceRow() const {
    if (GetActiveControl() != ListView1) return nullptr;
    TListItem* row = ListView1->GetSelected();
    if (!row || row->GetImageIndex() != tkClass || row->GetIndex() >= FPropInfoList->Count()) return nullptr;
    TStrings* subItems = row->GetSubItems();
    return subItems->GetCount() > 0 && subItems->Get(0) != "NULL" ? row : nullptr;
}

TObject* TPropsView::ReferencedObject() {
    if (TListItem* row = ReferenceRow()) return FPropInfoList->GetObject(row->GetIndex());
    TTreeNode* node = TreeView1->GetSelected();
    return node ? TCObjectTree::NodeObject(node) : nullptr;
}

void TPropsView::FindReferencesActionUpdate(TObject*) {
    TTreeNode* node = TreeView1->GetSelected();
    FindReferencesAction->SetEnabled(ReferenceRow() || (node && TCObjectTree::NodeObject(node)));
}

// The status line names the object as its node or its property's row does.
void TPropsView::FindReferencesActionExecute(TObject*) {
    TObject* object = ReferencedObject();
    if (!object) return;
    TListItem* row = ReferenceRow();
    TTreeNode* node = TreeView1->GetSelected();
    AnsiString what = row ? FPropInfoList->GetObjectCaption(row->GetIndex())
                          : (node->GetData() ? node : node->GetParent())->GetText();
    TFindForm* window = FindWindowOf(this);
    window->ListReferences(object, what);
    GoToResult(window->ShowForChoice());
}
