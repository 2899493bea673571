// The viewer's commands that open the auxiliary windows: Class hierarchy,
// View PropInfo and the about box.
#include "rtl/ObjectWatch.h"
#include "rtl/Properties.h"
#include "vcl/Dialogs.h"
#include "viewer/PropViewMain.h"
#include "windows/ClassInharitanceForm.h"
#include "windows/ViewTextForm.h"
#include "windows/about.h"

void TPropsView::ViewHierarhyActionUpdate(TObject*) {
    TTreeNode* node = TreeView1->GetSelected();
    // This test ignores which control has the focus, while Execute goes by it. The command can
    // therefore be enabled by a selected row and still find no object when the tree is the active
    // side, so Execute checks again.
    ViewHierarhyAction->SetEnabled((node && node->GetData()) || ListView1->GetSelected());
}

void TPropsView::ViewHierarhyActionExecute(TObject*) {
    if (!ViewHierarhyAction->GetEnabled()) return;
    if (GetActiveControl() == ListView1) {
        // The class the selected property is declared with; its value is not read.
        TListItem* row = ListView1->GetSelected();
        if (!row) return;
        PPropInfo info = FPropInfoList->FindByName(row->GetCaption());
        if (!info) return;
        PTypeInfo type = *info->PropType;
        // The kind is tested before the type data is read, because which fields of that data hold
        // anything depends on the kind: ClassType is there for tkClass alone.
        if (type->Kind != tkClass) {
            MessageDlg("Class hierarchy availible for the \"class\"-type properties only!", mtError,
                       TMsgDlgButtons{mbOK}, 0);
            return;
        }
        PTypeData data = GetTypeData(type);
        if (data && data->ClassType) ShowClassHierarchy(data->ClassType, this);
        return;
    }
    TTreeNode* node = TreeView1->GetSelected();
    TObject* object = node ? TCObjectTree::ObjectOf(node) : nullptr;
    if (!object) return;
    // A node shows the class its object really has, whereas a property row shows the declared one,
    // which may be an ancestor of the value's class.
    ShowClassHierarchy(object->ClassType(), this);
}

void TPropsView::ViewPropInfoActionUpdate(TObject*) { ViewPropInfoAction->SetEnabled(ListView1->GetSelCount() == 1); }

void TPropsView::ViewPropInfoActionExecute(TObject*) {
    TTreeNode* node = TreeView1->GetSelected();
    if (!node || !ViewPropInfoAction->GetEnabled()) return;
    TObject* object = TCObjectTree::NodeObject(node);
    TListItem* row = ListView1->GetSelected();
    if (!object || !row) return;
    AnsiString property = row->GetCaption();
    // The property is looked up by name in the object's class under the viewer's kind filter; if
    // that gives none, no window opens.
    PPropInfo info = GetPropInfo(object->ClassType(), property, GetKindFilter());
    if (!info) return;
    // The report is finished as text before the window is made, so the memo holds no reference to
    // the object while it is shown.
    AnsiString report = PropInfoToText(info, object);
    TScopedComponent<TForm2> window(new TForm2(this));
    window->SetCaption(object->ClassName() + "::" + property);
    window->Memo1->GetLines()->SetText(report);
    window->ShowModal();
}

void TPropsView::About1Click(TObject*) {
    TScopedComponent<TAboutBox> box(new TAboutBox(this));
    box->ShowModal();
}
