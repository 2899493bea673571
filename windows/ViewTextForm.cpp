#include "windows/ViewTextForm.h"

TForm2* Form2 = nullptr;

RTL_PUBLISHED(TForm2) {
    p.Field("Memo1", &TForm2::Memo1);
    p.Field("Panel1", &TForm2::Panel1);
    p.Field("Button1", &TForm2::Button1);
}

TForm2::TForm2(TComponent* Owner) : TForm(Owner) { ReadFormResource(); }

TForm2::~TForm2() = default;
