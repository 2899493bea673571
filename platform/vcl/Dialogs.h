// Message boxes: small modal forms built in code with an icon kind, the
// text and a row of buttons. The first button is the Default one; Esc
// reaches the Cancel, No or OK button, or else closes the box.
#pragma once

#include <vector>

#include "vcl/Forms.h"

class TLabel;
class TButton;

RTL_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
RTL_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp);
RTL_SET(TMsgDlgButtons, TMsgDlgBtn);

class TMessageForm : public TForm {
    RTL_CLASS(TMessageForm, TForm)
public:
    static constexpr int IconSize = 32;
    static constexpr int Margin = 12;
    static constexpr int IconGap = 12;     // between the icon and the text
    static constexpr int ButtonGap = 6;    // between buttons
    static constexpr int ButtonsGap = 16;  // between the text and the buttons

    TMessageForm(TComponent* owner, const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons);
    // The icon the renderer draws; mtCustom has none.
    TMsgDlgType GetDlgType() const { return FType; }
    bool HasIcon() const { return FType != mtCustom; }
    // Where the icon goes, in client coordinates.
    TRect IconRect() const { return {Margin, Margin, Margin + IconSize, Margin + IconSize}; }
    TLabel* GetMessageLabel() const { return FMessage; }
    int GetButtonCount() const { return static_cast<int>(FButtons.size()); }
    TButton* GetButton(int index) const;  // raises EListError out of range

protected:
    bool DialogKey(std::uint16_t key, TShiftState shift) override;

private:
    TMsgDlgType FType;
    TLabel* FMessage;
    std::vector<TButton*> FButtons;
};

// Made with Application as owner; the caller shows and frees it.
TMessageForm* CreateMessageDialog(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons);
// Shows the box modally and returns the modal result of the button chosen
// (mrCancel when it was closed otherwise). Captions: "Warning", "Error",
// "Information", "Confirm", and the application's title for mtCustom.
int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
// The text with an OK button, captioned with the application's title.
void ShowMessage(const AnsiString& message);
