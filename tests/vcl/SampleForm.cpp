#include "tests/vcl/SampleForm.h"

#include "rtl/SysUtils.h"

RTL_PUBLISHED(TSampleForm) {
    p.Field("ToolBar1", &TSampleForm::ToolBar1);
    p.Field("ToolButton1", &TSampleForm::ToolButton1);
    p.Field("ToolButton3", &TSampleForm::ToolButton3);
    p.Field("StatusBar1", &TSampleForm::StatusBar1);
    p.Field("Panel1", &TSampleForm::Panel1);
    p.Field("OkButton", &TSampleForm::OkButton);
    p.Field("CancelButton", &TSampleForm::CancelButton);
    p.Field("Memo1", &TSampleForm::Memo1);
    p.Field("ImageList1", &TSampleForm::ImageList1);
    p.Field("ActionList1", &TSampleForm::ActionList1);
    p.Field("IntegerAction", &TSampleForm::IntegerAction);
    p.Field("InterfacesAction", &TSampleForm::InterfacesAction);
    p.Field("GotoAction", &TSampleForm::GotoAction);
    p.Field("MainMenu1", &TSampleForm::MainMenu1);
    p.Field("View1", &TSampleForm::View1);
    p.Field("Integers1", &TSampleForm::Integers1);
    p.Field("Interfaces1", &TSampleForm::Interfaces1);
    p.Field("CloseItem", &TSampleForm::CloseItem);
    p.Field("PopupMenu1", &TSampleForm::PopupMenu1);
    p.Field("SelectAll1", &TSampleForm::SelectAll1);
    p.Method("FormActivate", &TSampleForm::FormActivate);
    p.Method("FilterExecute", &TSampleForm::FilterExecute);
    p.Method("GotoExecute", &TSampleForm::GotoExecute);
    p.Method("GotoUpdate", &TSampleForm::GotoUpdate);
    p.Method("CloseItemClick", &TSampleForm::CloseItemClick);
    p.Method("SelectAllClick", &TSampleForm::SelectAllClick);
    p.Method("PopupMenu1Popup", &TSampleForm::PopupMenu1Popup);
    p.Method("HookEvent", &TSampleForm::HookEvent);
    p.Method("OtherHookEvent", &TSampleForm::OtherHookEvent);
    p.Method("RecordException", &TSampleForm::RecordException);
}

TSampleForm::TSampleForm(TComponent* owner) : TForm(owner) { ReadFormResource(); }

void TSampleForm::FormActivate(TObject*) { Log.push_back("Activate"); }

// Shared by several actions: acts only for an action, as the viewer's handlers do.
void TSampleForm::FilterExecute(TObject* Sender) {
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->GetChecked());
    Log.push_back("Filter " + action->GetName().str());
}

void TSampleForm::GotoExecute(TObject*) { Log.push_back("Goto"); }

void TSampleForm::GotoUpdate(TObject*) { GotoAction->SetEnabled(GotoEnabled); }

void TSampleForm::CloseItemClick(TObject*) {
    Log.push_back("Close");
    Close();
}

void TSampleForm::SelectAllClick(TObject*) { Log.push_back("SelectAll"); }

void TSampleForm::PopupMenu1Popup(TObject*) { Log.push_back("Popup"); }

void TSampleForm::RecordException(TObject*, Exception* E) { Log.push_back("Exception " + E->Message.str()); }
