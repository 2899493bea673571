/*
 * Builds the IDE's parts under Application, joins them, and takes them down again at the end. The
 * package list calls back here when packages come or go, and those calls reach the main window's
 * menu if the window still exists.
 */
#include "host/Ide.h"

#include "host/forms/CodeEditor.h"
#include "host/forms/MainWindow.h"
#include "host/forms/OrderForm.h"
#include "host/forms/OrdersModule.h"
#include "host/forms/PropertyWindow.h"

TIde::TIde() : FPackages([this] { ClearWizardMenu(); }, [this] { RebuildWizardMenu(); }) {
    Application->SetName("IdeHost");
    Application->SetTitle("IDE Host");
    FDataModule = new TOrdersModule(Application);
    FDesigner = new TOrderForm(Application);
    FEditor = new TCodeEditor(Application);
    FInspector = new TObjectInspector(Application);
    FMainWindow = new TIdeMainWindow(Application);
    // The form reads its data through the data module, which it does not own.
    FDesigner->OrderSource->SetDataSet(FDataModule->OrdersTable);
    FMainWindow->Connect(FInspector, FEditor, FDesigner, &FPackages);
    FInspector->Inspect({FDesigner, FDataModule}, FMainWindow->IdeImages);
}

void TIde::Start(const std::vector<std::string>& packageFiles) {
    FEditor->Show();
    FDesigner->Show();
    FInspector->Show();
    FMainWindow->Show();
    // Each package that loads rebuilds the wizard menu through the list's callback.
    for (const std::string& file : packageFiles) FPackages.Load(AnsiString(file));
}

void TIde::Run() { Application->Run(); }

void TIde::ClearWizardMenu() {
    if (FMainWindow) FMainWindow->WizardMenu().Clear();
}

void TIde::RebuildWizardMenu() {
    if (FMainWindow) FMainWindow->RebuildWizardMenu();
}

void TIde::Shutdown() {
    for (int i = Screen->GetFormCount() - 1; i >= 0; --i) Screen->GetForm(i)->Hide();
    // Must come before the components are freed: unloading first clears the wizard menu, which
    // belongs to the main window.
    FPackages.UnloadAll();
    Application->DestroyComponents();
}
