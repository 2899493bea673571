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
    FWizardMenu->Rebuild(TNotifyEvent(this, &TIdeMainWindow::WizardCommandExecute),
                         TNotifyEvent(this, &TIdeMainWindow::WizardCommandUpdate));
}

// Closing the main window ends the IDE.
void TIdeMainWindow::FormClose(TObject*, TCloseAction&) { Application->Terminate(); }

void TIdeMainWindow::ExitActionExecute(TObject*) { Close(); }

void TIdeMainWindow::ToggleFormUnitActionExecute(TObject*) {
    if (Screen->GetActiveForm() == FEditor) FDesigner->Show();
    else FEditor->Show();
}

void TIdeMainWindow::ObjectInspectorActionExecute(TObject*) { FInspector->Show(); }

void TIdeMainWindow::InstallPackagesActionExecute(TObject*) {
    auto dialog = std::make_unique<TInstallPackagesDialog>(this, *FPackages);
    dialog->ShowModal();
}

void TIdeMainWindow::AboutActionExecute(TObject*) {
    MessageDlg(Application->GetTitle() + ": the IDE that design packages are loaded into", mtInformation, {mbOK}, 0);
}

void TIdeMainWindow::WizardCommandExecute(TObject* Sender) { FWizardMenu->Execute(Sender); }

void TIdeMainWindow::WizardCommandUpdate(TObject* Sender) { FWizardMenu->Update(Sender); }
