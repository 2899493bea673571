#include "windows/about.h"

#include "vcl/ShellAPI.h"

RTL_PUBLISHED(TAboutBox) {
    p.Field("OKButton", &TAboutBox::OKButton);
    p.Field("Panel1", &TAboutBox::Panel1);
    p.Field("ProgramIcon", &TAboutBox::ProgramIcon);
    p.Field("ProgramName", &TAboutBox::ProgramName);
    p.Field("Copyright", &TAboutBox::Copyright);
    p.Field("Label2", &TAboutBox::Label2);
    p.Field("Label3", &TAboutBox::Label3);
    p.Method("CopyrightDblClick", &TAboutBox::CopyrightDblClick);
}

TAboutBox::TAboutBox(TComponent* Owner) : TForm(Owner) { ReadFormResource(); }

TAboutBox::~TAboutBox() = default;

void TAboutBox::CopyrightDblClick(TObject* Sender) {
    auto* label = dynamic_cast<TLabel*>(Sender);
    if (!label) return;
    AnsiString address = "mailto:" + label->GetCaption();
    ShellExecuteA(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
