// The form of RendererControls.dfm, embedded in the GUI tests as the
// resource TRendererControls.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TRendererControls : public TForm {
    RTL_CLASS(TRendererControls, TForm)
public:
    explicit TRendererControls(TComponent* owner) : TForm(owner) { ReadFormResource(); }

    TLabel* TitleLabel = nullptr;
    TEdit* NameEdit = nullptr;
    TMemo* Memo1 = nullptr;
    TCheckBox* HintsBox = nullptr;
    TListBox* ListBox1 = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;
};
