/*
 * Loads the about box from its form resource and starts a mail to the address in a label.
 */
#include "windows/about.h"

#include "vcl/ShellAPI.h"

RTL_PUBLISHED(TAboutBox) {
    RTL_FIELDS(OKButton, Panel1, ProgramIcon, ProgramName, Copyright, Label2, Label3);
    RTL_METHODS(CopyrightDblClick);
}

TAboutBox::TAboutBox(TComponent* Owner) : TForm(Owner) { ReadFormResource(); }

TAboutBox::~TAboutBox() = default;

void TAboutBox::CopyrightDblClick(TObject* Sender) {
    // The address comes from whichever label sent the event; other senders are ignored.
    auto* label = dynamic_cast<TLabel*>(Sender);
    if (!label) return;
    AnsiString address = "mailto:" + label->GetCaption();
    ShellExecuteA(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
