#include "vcl/StatusBar.h"

RTL_PUBLISHED(TStatusBar) {
    p.Property("Align", &TStatusBar::GetAlign, &TStatusBar::SetAlign).Default(alBottom);
    p.Property("AutoHint", &TStatusBar::GetAutoHint, &TStatusBar::SetAutoHint).Default(false);
    p.Property("SimplePanel", &TStatusBar::GetSimplePanel, &TStatusBar::SetSimplePanel).Default(false);
    p.Property("SimpleText", &TStatusBar::GetSimpleText, &TStatusBar::SetSimpleText);
    p.Property("SizeGrip", &TStatusBar::GetSizeGrip, &TStatusBar::SetSizeGrip).Default(true);
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 19);
    SetAlign(alBottom);
    SetColor(clBtnFace);
}

void TStatusBar::SetSimpleText(const AnsiString& text) {
    if (text == FSimpleText) return;
    FSimpleText = text;
    Invalidate();
}

void ShowAutoHint(TWinControl* parent, const AnsiString& hint) {
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (auto* bar = dynamic_cast<TStatusBar*>(c); bar && bar->GetAutoHint()) bar->SetSimpleText(hint);
        if (auto* inner = dynamic_cast<TWinControl*>(c)) ShowAutoHint(inner, hint);
    }
}
