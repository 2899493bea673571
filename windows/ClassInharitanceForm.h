// Unit ClassInharitanceForm: a small modal window showing the chain of
// ancestors of one class, from the class itself down to TObject.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/TreeView.h"

class TForm1 : public TForm {
    RTL_CLASS(TForm1, TForm)
public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    TTreeView* TreeView1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;

    // The class as the only root node, each ancestor the only child of the
    // node above; the caption names the class.
    void FillHierarchy(TMetaClass* cls);
};

// The window the last ShowClassHierarchy made, while it is open.
extern TForm1* Form1;

// Creates the window (owned by Application when owner is null), fills it
// for the class, shows it modally and frees it.
void ShowClassHierarchy(TMetaClass* cls, TComponent* owner);
