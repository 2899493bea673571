// Live values and watches: the rows on screen read again at idle moments,
// the Watch values switch, and Watch, which adds the selected row to the
// watches.
#include "plist/PList.h"
#include "rtl/TypeInfo.h"
#include "viewer/PropViewMain.h"

bool TPropsView::UpdateRowValue(TListItem* row) {
    TObject* object = FPropInfoList->Object();
    const int index = row->GetIndex();
    if (!object || index >= FPropInfoList->Count()) return false;
    const unsigned generation = FTree->Generation();
    PPropInfo prop = FPropInfoList->GetItem(index);
    const AnsiString value = ReadValueText(object, prop);
    TObject* held = nullptr;
    // The row's image is its kind.
    const bool classTyped = row->GetImageIndex() == tkClass;
    if (classTyped) try {
            held = FPropInfoList->GetObject(index);
        } catch (...) {
        }
    // A getter that destroyed a shown object took the rows with it.
    if (!FTree->IsCurrent(generation)) return false;
    TStrings* texts = row->GetSubItems();
    // A row without texts is one whose fill ended at it: there is nothing to read again.
    if (texts->GetCount() == 0 || texts->Get(0) == value) return false;
    texts->Put(0, value);
    if (classTyped) row->SetData(held ? FindObjectNode(held) : nullptr);
    return true;
}

void TPropsView::WatchValuesActionExecute(TObject*) {
    WatchValuesAction->SetChecked(!WatchValuesAction->GetChecked());
    // Off: the rows keep what they show, none lit.
    FLiveValues->Follow(false);
    ListView1->Invalidate();
}

void TPropsView::WatchActionUpdate(TObject*) {
    WatchAction->SetEnabled(ListView1->GetSelected() && FPropInfoList->Object() &&
                            ListView1->GetSelected()->GetIndex() < FPropInfoList->Count());
}

void TPropsView::WatchActionExecute(TObject*) {
    TListItem* row = ListView1->GetSelected();
    TTreeNode* node = TreeView1->GetSelected();
    if (!row || !node || !FPropInfoList->Object() || row->GetIndex() >= FPropInfoList->Count()) return;
    const AnsiString path = TCObjectTree::NodePath(node);
    const bool added = FWatches.Add(FPropInfoList->Object(), path, FPropInfoList->GetItem(row->GetIndex()));
    StatusBar1->SetSimpleText((added ? "Watching " : "Watched already: ") + row->GetCaption() + " of " + path);
}
