/*
 * Walks from a class up through its parents to fill a tree view, in a modal window that lives for
 * one call.
 */
#include "windows/ClassInharitanceForm.h"

#include <utility>

#include "viewer/ItemsUpdate.h"

TForm1* Form1 = nullptr;

RTL_PUBLISHED(TForm1) { RTL_FIELDS(TreeView1, Panel1, Button1); }

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { ReadFormResource(); }

TForm1::~TForm1() = default;

void TForm1::FillHierarchy(TMetaClass* cls) {
    TTreeNodes* nodes = TreeView1->GetItems();
    {
        TItemsUpdate<TTreeNodes> update(nodes);
        nodes->Clear();
        SetCaption("\"" + cls->ClassName() + "\" class hierarchy");
        TTreeNode* node = nullptr;
        // AddChild with a null node makes a root, so the class itself comes first. For TForm1 the
        // rows run TForm1, then TForm below it, and so on until ClassParent returns null.
        for (; cls; cls = cls->ClassParent()) node = nodes->AddChild(node, cls->ClassName());
    }
    if (nodes->GetCount() > 0) nodes->GetNodeFromIndex(0)->Expand(true);
}

namespace {
// Frees the window however the command ends, and forgets it.
struct TForm1Release {
    ~TForm1Release() { delete std::exchange(Form1, nullptr); }
};
}  // namespace

void ShowClassHierarchy(TMetaClass* cls, TComponent* owner) {
    if (!owner) owner = Application;
    Form1 = new TForm1(owner);
    TForm1Release release;
    Form1->FillHierarchy(cls);
    Form1->ShowModal();
}
