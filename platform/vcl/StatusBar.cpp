/*
 * Shows one line of text along the bottom of a form, with an optional grip for sizing it.
 * ShowAutoHint pushes a hint down a tree of controls into SetSimpleText, and CursorAt relies on
 * SizeGripRect to know where the grip is.
 */
#include "vcl/StatusBar.h"

#include "vcl/Forms.h"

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
    // The same hint can arrive repeatedly; an unchanged text costs no redraw.
    if (text == FSimpleText) return;
    FSimpleText = text;
    Invalidate();
}

TRect TStatusBar::SizeGripRect() const {
    const TCustomForm* form = GetParentForm();
    if (!FSizeGrip || !form || !form->IsSizeable()) return {};
    const TRect client = GetClientRect();
    // A client area of 150 by 19 from the origin puts the grip at 138, 7 to 150, 19.
    return {client.Right - GripSize, client.Bottom - GripSize, client.Right, client.Bottom};
}

TCursor TStatusBar::CursorAt(int x, int y) const {
    return SizeGripRect().Contains({x, y}) ? crSizeNWSE : TWinControl::CursorAt(x, y);
}

void ShowAutoHint(TWinControl* parent, const AnsiString& hint) {
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (auto* bar = dynamic_cast<TStatusBar*>(c); bar && bar->GetAutoHint()) bar->SetSimpleText(hint);
        // A status bar is a windowed control too, so its own children are searched as well.
        if (auto* inner = dynamic_cast<TWinControl*>(c)) ShowAutoHint(inner, hint);
    }
}
