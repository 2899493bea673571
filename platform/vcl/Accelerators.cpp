// Access letters: a control whose caption marks a letter with "&" takes it
// from the keyboard, with Alt, or typed alone where the focused control
// takes no characters (a button, a check box), as the classic controls do:
// a button is clicked, a check box focused and toggled, a label gives the
// focus to its FocusControl.
#include <cctype>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {
// Showing and enabled, with this access letter.
bool Takes(const TControl& control, char key) {
    return key && control.IsShowing() && control.IsEnabledChain() && GetHotkey(control.GetCaption()) == key;
}
}  // namespace

bool TControl::DialogChar(char) { return false; }

bool TWinControl::DialogChar(char key) {
    for (TControl* c : FControls)
        if (c->DialogChar(key)) return true;
    return false;
}

bool TButton::DialogChar(char key) {
    if (!Takes(*this, key)) return false;
    Click();
    return true;
}

bool TCheckBox::DialogChar(char key) {
    if (!Takes(*this, key)) return false;
    if (CanFocus()) SetFocus();
    Click();
    return true;
}

bool TLabel::DialogChar(char key) {
    if (!FShowAccelChar || !FFocusControl || !Takes(*this, key) || !FFocusControl->CanFocus()) return false;
    FFocusControl->SetFocus();
    return true;
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

// A letter may move the focus to what takes characters: the rest goes there.
void TCustomForm::HandleText(const AnsiString& text) {
    const std::string& typed = text.str();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        TWinControl* focused = FActiveControl && FActiveControl->CanFocus() ? FActiveControl : nullptr;
        if (focused && focused->WantsChars()) return focused->TextInput(typed.substr(i));
        if (DialogChar(static_cast<char>(std::toupper(static_cast<unsigned char>(typed[i]))))) continue;
        if (focused) focused->TextInput(typed.substr(i, 1));
    }
}
