/*
 * Carries out the commands of the main menu and speed bar. Window commands go to the forms handed
 * over by Connect, which are watched and may turn null; wizard commands pass through to the wizard
 * menu with their action as sender. The Edit commands share EditTarget, which finds the edit
 * control to work on, both when they are updated and when they run.
 */
#include "host/forms/MainWindow.h"

#include "host/forms/CodeEditor.h"
#include "host/forms/InstallPackagesDialog.h"
#include "host/forms/OrderForm.h"
#include "host/forms/PropertyWindow.h"
#include "vcl/Clipbrd.h"
#include "vcl/Dialogs.h"

RTL_PUBLISHED(TIdeMainWindow) {
    RTL_FIELDS(SpeedBar, PalettePanel, PaletteTabLabel, PaletteBar, IdeImages, IdeActions, WizardActions, MainMenu1,
               HelpMenu, WizardSeparator, ExitAction, ToggleFormUnitAction, ObjectInspectorAction,
               InstallPackagesAction, AboutAction, EditUndoAction, EditCutAction, EditCopyAction, EditPasteAction);
    RTL_METHODS(FormClose, ExitActionExecute, ToggleFormUnitActionExecute, ObjectInspectorActionExecute,
                InstallPackagesActionExecute, AboutActionExecute, WizardCommandExecute, WizardCommandUpdate,
                EditActionExecute, EditActionUpdate);
}

// The resource has to be read first: until then the separator and action list are null, and the
// wizard menu hides the separator as soon as it is made.
TIdeMainWindow::TIdeMainWindow(TComponent* owner) : TForm(owner) {
    ReadFormResource();
    FWizardMenu = std::make_unique<TWizardMenu>(this, WizardSeparator, WizardActions);
}

// Members are destroyed before the TForm base, so the wizard menu deletes its commands while the
// base that owns them still exists.
TIdeMainWindow::~TIdeMainWindow() = default;

// The package list is kept as a plain pointer, unlike the three windows, so it must stay alive as
// long as the Install Packages command can run.
void TIdeMainWindow::Connect(TObjectInspector* inspector, TCodeEditor* editor, TOrderForm* designer,
                             TPackageList* packages) {
    FInspector = inspector;
    FEditor = editor;
    FDesigner = designer;
    FPackages = packages;
}

void TIdeMainWindow::RebuildWizardMenu() {
    std::vector<AnsiString> failures = FWizardMenu->Rebuild(TNotifyEvent(this, &TIdeMainWindow::WizardCommandExecute),
                                                            TNotifyEvent(this, &TIdeMainWindow::WizardCommandUpdate));
    // The boxes run the loop, which may free this window: nothing of it is used after them.
    for (const AnsiString& failure : failures) MessageDlg(failure, mtError, {mbOK}, 0);
}

// Closing the main window ends the IDE.
void TIdeMainWindow::FormClose(TObject*, TCloseAction&) { Application->Terminate(); }

// Goes through Close, so that leaving by the menu takes the same path as closing the window.
void TIdeMainWindow::ExitActionExecute(TObject*) { Close(); }

// A window that is gone is not shown again.
void TIdeMainWindow::ToggleFormUnitActionExecute(TObject*) {
    // Only an active editor leads to the designer; from any other window, this one included, the
    // editor is shown.
    TForm* next = Screen->GetActiveForm() == FEditor.get() ? static_cast<TForm*>(FDesigner.get()) : FEditor.get();
    if (next) next->Show();
}

void TIdeMainWindow::ObjectInspectorActionExecute(TObject*) {
    if (FInspector) FInspector->Show();
}

void TIdeMainWindow::InstallPackagesActionExecute(TObject*) {
    // The dialog works on the list itself, so packages are loaded and unloaded while it is still
    // open, not when it is closed.
    TScopedComponent<TInstallPackagesDialog> dialog(new TInstallPackagesDialog(this, *FPackages));
    dialog->ShowModal();
}

void TIdeMainWindow::AboutActionExecute(TObject*) {
    MessageDlg(Application->GetTitle() + ": the IDE that design packages are loaded into", mtInformation, {mbOK}, 0);
}

void TIdeMainWindow::WizardCommandExecute(TObject* Sender) { FWizardMenu->Execute(Sender); }

void TIdeMainWindow::WizardCommandUpdate(TObject* Sender) { FWizardMenu->Update(Sender); }

// The focused control of the window the user works in: the active one, or
// while this one is active (its menu was opened), the one below it, which
// was active before.
TCustomEdit* TIdeMainWindow::EditTarget() const {
    TCustomForm* form = Screen->GetActiveForm();
    // Walks from the last form down and stops at the first visible one that is not this window.
    // With designer, hidden editor and this window at 0, 1 and 2, it passes 2 and 1 and takes the
    // designer. If none is found, form is still this window and the result is null.
    for (int i = Screen->GetFormCount() - 1; i >= 0 && form == this; --i)
        if (TCustomForm* below = Screen->GetForm(i); below != this && below->GetVisible()) form = below;
    return form && form != this ? dynamic_cast<TCustomEdit*>(form->GetActiveControl()) : nullptr;
}

// Copy needs just a selection, so it also works in a read-only control, while cut and paste need a
// writable one. An action other than these four keeps its state when there is a target.
void TIdeMainWindow::EditActionUpdate(TObject* Sender) {
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    const TCustomEdit* edit = EditTarget();
    if (!edit) return action->SetEnabled(false);
    if (action == EditUndoAction) action->SetEnabled(edit->CanUndo());
    else if (action == EditCutAction) action->SetEnabled(edit->HasSelection() && !edit->GetReadOnly());
    else if (action == EditCopyAction) action->SetEnabled(edit->HasSelection());
    else if (action == EditPasteAction) action->SetEnabled(!edit->GetReadOnly() && Clipboard()->HasText());
}

// Looks the target up again instead of keeping the one from the last update, as the focus may have
// moved or the control may be gone.
void TIdeMainWindow::EditActionExecute(TObject* Sender) {
    TCustomEdit* edit = EditTarget();
    if (!edit) return;
    if (Sender == EditUndoAction) edit->Undo();
    else if (Sender == EditCutAction) edit->CutToClipboard();
    else if (Sender == EditCopyAction) edit->CopyToClipboard();
    else if (Sender == EditPasteAction) edit->PasteFromClipboard();
}
