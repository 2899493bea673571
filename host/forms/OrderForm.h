// The form being designed in the IDE: an order entry form with its event
// handlers, and a data source that reads from the project's data module.
#pragma once

#include "host/data/DataComponents.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

class TOrderForm : public TForm {
    RTL_CLASS(TOrderForm, TForm)
public:
    explicit TOrderForm(TComponent* owner);

    TLabel* CustomerLabel = nullptr;
    TEdit* CustomerEdit = nullptr;
    TLabel* QuantityLabel = nullptr;
    TEdit* QuantityEdit = nullptr;
    TCheckBox* GiftCheckBox = nullptr;
    TPanel* DetailsPanel = nullptr;
    TLabel* NotesLabel = nullptr;
    TMemo* NotesMemo = nullptr;
    TCheckBox* UrgentCheckBox = nullptr;
    TLabel* StatusLabel = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;
    TTimer* OrderTimer = nullptr;
    TPopupMenu* OrderPopup = nullptr;
    TMenuItem* ClearItem = nullptr;
    TMenuItem* SampleItem = nullptr;
    TDataSource* OrderSource = nullptr;

    void OkButtonClick(TObject* Sender);
    void CancelButtonClick(TObject* Sender);
    void GiftCheckBoxClick(TObject* Sender);
    void OrderTimerTimer(TObject* Sender);
    void ClearItemClick(TObject* Sender);
    void SampleItemClick(TObject* Sender);
};
