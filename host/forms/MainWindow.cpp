/*
 * Turns the main window's commands into calls on the other windows, the package dialog and the
 * wizard menu. Setup has a fixed order: the constructor reads the resource and builds the wizard
 * menu on what it finds there, then Connect hands over the windows and the package list. The
 * windows are watched and tested before each use; the package list is a plain pointer that must be
 * set before the install command runs.
 */
#include "host/forms/MainWindow.h"

#include "host/forms/CodeEditor.h"
#include "host/forms/InstallPackagesDialog.h"
#include "host/forms/OrderForm.h"
#include "host/forms/PropertyWindow.h"
#include "vcl/Dialogs.h"

RTL_PUBLISHED(TIdeMainWindow) {
    RTL_FIELDS(SpeedBar, PalettePanel, PaletteTabLabel, PaletteBar, IdeImages, IdeActions, WizardActions, MainMenu1,
               HelpMenu, WizardSeparator, ExitAction, ToggleFormUnitAction, ObjectInspectorAction,
               InstallPackagesAction, AboutAction);
    RTL_METHODS(FormClose, ExitActionExecute, ToggleFormUnitActionExecute, ObjectInspectorActionExecute,
                InstallPackagesActionExecute, AboutActionExecute, WizardCommandExecute, WizardCommandUpdate);
}

TIdeMainWindow::TIdeMainWindow(TComponent* owner) : TForm(owner) {
    ReadFormResource();
    // Has to follow ReadFormResource: WizardSeparator and WizardActions are null until then.
    FWizardMenu = std::make_unique<TWizardMenu>(this, WizardSeparator, WizardActions);
}

TIdeMainWindow::~TIdeMainWindow() = default;

void TIdeMainWindow::Connect(TObjectInspector* inspector, TCodeEditor* editor, TOrderForm* designer,
                             TPackageList* packages) {
    FInspector = inspector;
    FEditor = editor;
    FDesigner = designer;
    FPackages = packages;
}

void TIdeMainWindow::RebuildWizardMenu() {
    // One pair of handlers is given for all wizard commands; they pass the sender on, by which
    // FWizardMenu tells the commands apart.
    std::vector<AnsiString> failures = FWizardMenu->Rebuild(TNotifyEvent(this, &TIdeMainWindow::WizardCommandExecute),
                                                            TNotifyEvent(this, &TIdeMainWindow::WizardCommandUpdate));
    // The boxes run the loop, which may free this window: nothing of it is used after them.
    for (const AnsiString& failure : failures) MessageDlg(failure, mtError, {mbOK}, 0);
}

// Closing the main window ends the IDE.
void TIdeMainWindow::FormClose(TObject*, TCloseAction&) { Application->Terminate(); }

void TIdeMainWindow::ExitActionExecute(TObject*) { Close(); }

// A window that is gone is not shown again.
void TIdeMainWindow::ToggleFormUnitActionExecute(TObject*) {
    // Goes to the designer when the editor is the active form and to the editor from anywhere
    // else, the inspector included.
    TForm* next = Screen->GetActiveForm() == FEditor.get() ? static_cast<TForm*>(FDesigner.get()) : FEditor.get();
    if (next) next->Show();
}

void TIdeMainWindow::ObjectInspectorActionExecute(TObject*) {
    if (FInspector) FInspector->Show();
}

void TIdeMainWindow::InstallPackagesActionExecute(TObject*) {
    // The dialog changes the IDE's own package list through this reference, not a copy.
    TScopedComponent<TInstallPackagesDialog> dialog(new TInstallPackagesDialog(this, *FPackages));
    dialog->ShowModal();
}

void TIdeMainWindow::AboutActionExecute(TObject*) {
    MessageDlg(Application->GetTitle() + ": the IDE that design packages are loaded into", mtInformation, {mbOK}, 0);
}

void TIdeMainWindow::WizardCommandExecute(TObject* Sender) { FWizardMenu->Execute(Sender); }

void TIdeMainWindow::WizardCommandUpdate(TObject* Sender) { FWizardMenu->Update(Sender); }
