// Unit ViewTextForm: a small modal window that shows a text in a memo.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TForm2 : public TForm {
    RTL_CLASS(TForm2, TForm)
public:
    explicit TForm2(TComponent* Owner);
    ~TForm2() override;

    TMemo* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
};

// Declared for the unit's form; the viewer keeps its windows in locals.
extern TForm2* Form2;
