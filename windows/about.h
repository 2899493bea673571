// Unit about: the about box, with the program picture, name and version,
// the copyright notice and the author's address.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TAboutBox : public TForm {
    RTL_CLASS(TAboutBox, TForm)
public:
    explicit TAboutBox(TComponent* Owner);
    ~TAboutBox() override;

    TButton* OKButton = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* ProgramIcon = nullptr;
    TLabel* ProgramName = nullptr;
    TLabel* Copyright = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;

    // Hands "mailto:" and the double-clicked label's text to the shell.
    void CopyrightDblClick(TObject* Sender);
};
