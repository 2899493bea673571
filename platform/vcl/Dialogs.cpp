/*
 * Builds message boxes in code and runs them modally. The constructor creates the label and the
 * buttons first, then measures them and places everything, so the box grows to fit its text and
 * its button row. The two convenience functions create a box, show it and free it on return, and
 * the box's own key handling covers Esc when no button takes it.
 */
#include "vcl/Dialogs.h"

#include <algorithm>
#include <memory>

#include "rtl/SysUtils.h"
#include "vcl/StdCtrls.h"

namespace {
struct TButtonKind {
    const char* Name;
    const char* Caption;
    TModalResult Result;
};
// In TMsgDlgBtn order.
constexpr TButtonKind ButtonKinds[] = {
    {"Yes", "&Yes", mrYes},
    {"No", "&No", mrNo},
    {"OK", "OK", mrOk},
    {"Cancel", "Cancel", mrCancel},
    {"Abort", "&Abort", mrAbort},
    {"Retry", "&Retry", mrRetry},
    {"Ignore", "&Ignore", mrIgnore},
    {"All", "&All", mrAll},
    {"NoToAll", "N&o to All", mrNoToAll},
    {"YesToAll", "Yes to &All", mrYesToAll},
    {"Help", "&Help", mrNone},
};
// Indexed by TMsgDlgType. mtCustom lies past the end, so it has to be tested for before indexing.
constexpr const char* Captions[] = {"Warning", "Error", "Information", "Confirm"};

// Falls back to mbOK even when the set lacks it: Abort, Retry and Ignore give mbOK, no button
// matches, and none becomes the Cancel button.
TMsgDlgBtn CancelKind(TMsgDlgButtons buttons) {
    if (buttons.Contains(mbCancel)) return mbCancel;
    if (buttons.Contains(mbNo)) return mbNo;
    return mbOK;
}
}  // namespace

RTL_PUBLISHED(TMessageForm) {}

TMessageForm::TMessageForm(TComponent* owner, const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons)
    : TForm(owner), FType(type), FMessage(new TLabel(this)) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(type == mtCustom ? Application->GetTitle() : AnsiString(Captions[type]));
    FMessage->SetName("Message");
    FMessage->SetParent(this);
    FMessage->SetCaption(message);
    FMessage->SetShowAccelChar(false);

    TMsgDlgBtn cancel = CancelKind(buttons);
    // Buttons appear in enum order, which must match the order of ButtonKinds because kind indexes
    // it.
    for (int kind = mbYes; kind <= mbHelp; ++kind) {
        if (!buttons.Contains(static_cast<TMsgDlgBtn>(kind))) continue;
        const TButtonKind& k = ButtonKinds[kind];
        auto* button = new TButton(this);
        button->SetName(k.Name);
        button->SetParent(this);
        button->SetCaption(k.Caption);
        button->SetModalResult(k.Result);
        // True for the first button alone, since the list is still empty until the push_back
        // below.
        button->SetDefault(FButtons.empty());
        button->SetCancel(kind == cancel);
        FButtons.push_back(button);
    }

    int textLeft = Margin + (HasIcon() ? IconSize + IconGap : 0);
    FMessage->SetLeft(textLeft);
    FMessage->SetTop(Margin);
    int buttonWidth = FButtons.empty() ? 0 : FButtons[0]->GetWidth();
    int buttonHeight = FButtons.empty() ? 0 : FButtons[0]->GetHeight();
    int count = static_cast<int>(FButtons.size());
    // With no buttons the max keeps the gap count at 0 instead of -1. Three buttons 75 wide take 3
    // * 75 + 2 * 6 = 237.
    int rowWidth = count * buttonWidth + std::max(count - 1, 0) * ButtonGap;
    int clientWidth = std::max(textLeft + FMessage->GetWidth(), Margin + rowWidth) + Margin;
    int bodyHeight = std::max(HasIcon() ? IconSize : 0, FMessage->GetHeight());
    int buttonTop = Margin + bodyHeight + ButtonsGap;
    SetClientWidth(clientWidth);
    SetClientHeight(buttonTop + buttonHeight + Margin);
    // At least Margin, since the client width includes the row and a margin on each side.
    int x = (clientWidth - rowWidth) / 2;
    for (TButton* button : FButtons) {
        button->SetLeft(x);
        button->SetTop(buttonTop);
        x += buttonWidth + ButtonGap;
    }
}

TButton* TMessageForm::GetButton(int index) const {
    if (index < 0 || index >= GetButtonCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FButtons[static_cast<std::size_t>(index)];
}

bool TMessageForm::DialogKey(std::uint16_t key, TShiftState shift) {
    // The base class goes first, so a button that takes Esc sets the modal result before Close is
    // considered.
    if (TForm::DialogKey(key, shift)) return true;
    if (key != VK_ESCAPE) return false;
    Close();
    return true;
}

TMessageForm* CreateMessageDialog(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons) {
    return new TMessageForm(Application, message, type, buttons);
}

int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    // Frees the form even if ShowModal throws; otherwise it would stay with its owner,
    // Application.
    std::unique_ptr<TMessageForm> box(CreateMessageDialog(message, type, buttons));
    return box->ShowModal();
}

void ShowMessage(const AnsiString& message) {
    std::unique_ptr<TMessageForm> box(CreateMessageDialog(message, mtCustom, TMsgDlgButtons{mbOK}));
    box->ShowModal();
}
