/*
 * Publishes the sample form's fields and handlers by name, reads the form from its resource on
 * construction and has its handlers note in Log what ran, in order. GotoUpdate alone logs nothing:
 * it copies GotoEnabled to the action, so a test sets the flag and sees it after the next update.
 */
#include "tests/vcl/SampleForm.h"

#include "rtl/SysUtils.h"

RTL_PUBLISHED(TSampleForm) {
    RTL_FIELDS(ToolBar1, ToolButton1, ToolButton3, StatusBar1, Panel1, OkButton, CancelButton, Memo1, ImageList1,
               ActionList1, IntegerAction, InterfacesAction, GotoAction, MainMenu1, View1, Integers1, Interfaces1,
               CloseItem, PopupMenu1, SelectAll1);
    RTL_METHODS(FormActivate, FilterExecute, GotoExecute, GotoUpdate, CloseItemClick, SelectAllClick, PopupMenu1Popup,
                HookEvent, OtherHookEvent, RecordException);
}

TSampleForm::TSampleForm(TComponent* owner) : TForm(owner) { ReadFormResource(); }

void TSampleForm::FormActivate(TObject*) { Log.push_back("Activate"); }

// Shared by several actions: acts only for an action, as the viewer's handlers do.
void TSampleForm::FilterExecute(TObject* Sender) {
    // For a sender that is no action the cast gives null, and neither a check mark nor Log
    // changes.
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->GetChecked());
    Log.push_back("Filter " + action->GetName().str());
}

void TSampleForm::GotoExecute(TObject*) { Log.push_back("Goto"); }

void TSampleForm::GotoUpdate(TObject*) { GotoAction->SetEnabled(GotoEnabled); }

void TSampleForm::CloseItemClick(TObject*) {
    // Logged first, so the entry stands before anything that closing the form may add.
    Log.push_back("Close");
    Close();
}

void TSampleForm::SelectAllClick(TObject*) { Log.push_back("SelectAll"); }

void TSampleForm::PopupMenu1Popup(TObject*) { Log.push_back("Popup"); }

void TSampleForm::RecordException(TObject*, Exception* E) { Log.push_back("Exception " + E->Message.str()); }
