#include "host/forms/MainWindow.h"

#include "host/forms/CodeEditor.h"
#include "host/forms/InstallPackagesDialog.h"
#include "host/forms/OrderForm.h"
#include "host/forms/PropertyWindow.h"
#include "vcl/Dialogs.h"

RTL_PUBLISHED(TIdeMainWindow) {
    p.Field("SpeedBar", &TIdeMainWindow::SpeedBar);
    p.Field("PalettePanel", &TIdeMainWindow::PalettePanel);
    p.Field("PaletteTabLabel", &TIdeMainWindow::PaletteTabLabel);
    p.Field("PaletteBar", &TIdeMainWindow::PaletteBar);
    p.Field("IdeImages", &TIdeMainWindow::IdeImages);
    p.Field("IdeActions", &TIdeMainWindow::IdeActions);
    p.Field("WizardActions", &TIdeMainWindow::WizardActions);
    p.Field("MainMenu1", &TIdeMainWindow::MainMenu1);
    p.Field("HelpMenu", &TIdeMainWindow::HelpMenu);
    p.Field("WizardSeparator", &TIdeMainWindow::WizardSeparator);
    p.Field("ExitAction", &TIdeMainWindow::ExitAction);
    p.Field("ToggleFormUnitAction", &TIdeMainWindow::ToggleFormUnitAction);
    p.Field("ObjectInspectorAction", &TIdeMainWindow::ObjectInspectorAction);
    p.Field("InstallPackagesAction", &TIdeMainWindow::InstallPackagesAction);
    p.Field("AboutAction", &TIdeMainWindow::AboutAction);
    p.Method("FormClose", &TIdeMainWindow::FormClose);
    p.Method("ExitActionExecute", &TIdeMainWindow::ExitActionExecute);
    p.Method("ToggleFormUnitActionExecute", &TIdeMainWindow::ToggleFormUnitActionExecute);
    p.Method("ObjectInspectorActionExecute", &TIdeMainWindow::ObjectInspectorActionExecute);
    p.Method("InstallPackagesActionExecute", &TIdeMainWindow::InstallPackagesActionExecute);
    p.Method("AboutActionExecute", &TIdeMainWindow::AboutActionExecute);
    p.Method("WizardCommandExecute", &TIdeMainWindow::WizardCommandExecute);
    p.Method("WizardCommandUpdate", &TIdeMainWindow::WizardCommandUpdate);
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
