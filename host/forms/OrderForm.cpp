#include "host/forms/OrderForm.h"

RTL_PUBLISHED(TOrderForm) {
    p.Field("CustomerLabel", &TOrderForm::CustomerLabel);
    p.Field("CustomerEdit", &TOrderForm::CustomerEdit);
    p.Field("QuantityLabel", &TOrderForm::QuantityLabel);
    p.Field("QuantityEdit", &TOrderForm::QuantityEdit);
    p.Field("GiftCheckBox", &TOrderForm::GiftCheckBox);
    p.Field("DetailsPanel", &TOrderForm::DetailsPanel);
    p.Field("NotesLabel", &TOrderForm::NotesLabel);
    p.Field("NotesMemo", &TOrderForm::NotesMemo);
    p.Field("UrgentCheckBox", &TOrderForm::UrgentCheckBox);
    p.Field("StatusLabel", &TOrderForm::StatusLabel);
    p.Field("OkButton", &TOrderForm::OkButton);
    p.Field("CancelButton", &TOrderForm::CancelButton);
    p.Field("OrderTimer", &TOrderForm::OrderTimer);
    p.Field("OrderPopup", &TOrderForm::OrderPopup);
    p.Field("ClearItem", &TOrderForm::ClearItem);
    p.Field("SampleItem", &TOrderForm::SampleItem);
    p.Field("OrderSource", &TOrderForm::OrderSource);
    p.Method("OkButtonClick", &TOrderForm::OkButtonClick);
    p.Method("CancelButtonClick", &TOrderForm::CancelButtonClick);
    p.Method("GiftCheckBoxClick", &TOrderForm::GiftCheckBoxClick);
    p.Method("OrderTimerTimer", &TOrderForm::OrderTimerTimer);
    p.Method("ClearItemClick", &TOrderForm::ClearItemClick);
    p.Method("SampleItemClick", &TOrderForm::SampleItemClick);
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

void TOrderForm::ClearItemClick(TObject*) {
    CustomerEdit->SetText("");
    QuantityEdit->SetText("");
    NotesMemo->GetLines()->Clear();
}

void TOrderForm::SampleItemClick(TObject*) {
    CustomerEdit->SetText("Harbour Supplies Ltd");
    QuantityEdit->SetText("12");
    NotesMemo->GetLines()->SetText("Deliver before noon.\nRing twice.\n");
}
