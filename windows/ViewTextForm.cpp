/*
 * Loads a memo window from its form resource; callers fill Memo1.
 */
#include "windows/ViewTextForm.h"

TForm2* Form2 = nullptr;

RTL_PUBLISHED(TForm2) { RTL_FIELDS(Memo1, Panel1, Button1); }

TForm2::TForm2(TComponent* Owner) : TForm(Owner) { ReadFormResource(); }

TForm2::~TForm2() = default;
