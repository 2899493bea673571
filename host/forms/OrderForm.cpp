/*
 * Handlers that work on the form's own controls and nothing else. The buttons, the gift box and
 * the timer each overwrite the one StatusLabel, so it shows just the latest event, while the two
 * menu items empty or fill the entry fields. No order is stored by any of them.
 */
#include "host/forms/OrderForm.h"

RTL_PUBLISHED(TOrderForm) {
    RTL_FIELDS(CustomerLabel, CustomerEdit, QuantityLabel, QuantityEdit, GiftCheckBox, DetailsPanel, NotesLabel,
               NotesMemo, UrgentCheckBox, StatusLabel, OkButton, CancelButton, OrderTimer, OrderPopup, ClearItem,
               SampleItem, OrderSource);
    RTL_METHODS(OkButtonClick, CancelButtonClick, GiftCheckBoxClick, OrderTimerTimer, ClearItemClick, SampleItemClick);
}

TOrderForm::TOrderForm(TComponent* owner) : TForm(owner) { ReadFormResource(); }

void TOrderForm::OkButtonClick(TObject*) {
    StatusLabel->SetCaption("Order saved: " + QuantityEdit->GetText() + " for " + CustomerEdit->GetText());
}

void TOrderForm::CancelButtonClick(TObject*) { StatusLabel->SetCaption("Order discarded"); }

void TOrderForm::GiftCheckBoxClick(TObject*) {
    StatusLabel->SetCaption(GiftCheckBox->GetChecked() ? "Gift wrap on" : "Gift wrap off");
}

void TOrderForm::OrderTimerTimer(TObject*) { StatusLabel->SetCaption("Order auto-saved"); }

// Leaves the check boxes and the status label as they are.
void TOrderForm::ClearItemClick(TObject*) {
    CustomerEdit->SetText("");
    QuantityEdit->SetText("");
    NotesMemo->GetLines()->Clear();
}

void TOrderForm::SampleItemClick(TObject*) {
    CustomerEdit->SetText("Harbour Supplies Ltd");
    QuantityEdit->SetText("12");
    // The line breaks make two lines in the memo.
    NotesMemo->GetLines()->SetText("Deliver before noon.\nRing twice.\n");
}
