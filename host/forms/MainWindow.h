// The IDE's main window: the main menu, the speed bar and the component
// palette. Its commands show the other windows of the IDE, open the Install
// Packages dialog, and run the menu wizards of the loaded packages, which
// the Help menu offers.
#pragma once

#include <memory>

#include "host/WizardMenu.h"
#include "rtl/ObjectWatch.h"
#include "vcl/ActnList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/ToolBar.h"

class TCodeEditor;
class TObjectInspector;
class TOrderForm;
class TPackageList;

class TIdeMainWindow : public TForm {
    RTL_CLASS(TIdeMainWindow, TForm)
public:
    explicit TIdeMainWindow(TComponent* owner);
    ~TIdeMainWindow() override;

    // The windows and packages its commands work on; set before it is shown.
    void Connect(TObjectInspector* inspector, TCodeEditor* editor, TOrderForm* designer, TPackageList* packages);
    // The Help menu's wizard commands.
    TWizardMenu& WizardMenu() { return *FWizardMenu; }
    // Makes the wizard commands anew from the registry; a wizard that fails
    // to tell its menu text or state is an error box once the menu is whole.
    void RebuildWizardMenu();

    TToolBar* SpeedBar = nullptr;
    TPanel* PalettePanel = nullptr;
    TLabel* PaletteTabLabel = nullptr;
    TToolBar* PaletteBar = nullptr;
    TImageList* IdeImages = nullptr;
    TActionList* IdeActions = nullptr;
    TActionList* WizardActions = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* HelpMenu = nullptr;
    TMenuItem* WizardSeparator = nullptr;
    TAction* ExitAction = nullptr;
    TAction* ToggleFormUnitAction = nullptr;
    TAction* ObjectInspectorAction = nullptr;
    TAction* InstallPackagesAction = nullptr;
    TAction* AboutAction = nullptr;
    TAction* EditUndoAction = nullptr;
    TAction* EditCutAction = nullptr;
    TAction* EditCopyAction = nullptr;
    TAction* EditPasteAction = nullptr;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void ExitActionExecute(TObject* Sender);
    void ToggleFormUnitActionExecute(TObject* Sender);
    void ObjectInspectorActionExecute(TObject* Sender);
    void InstallPackagesActionExecute(TObject* Sender);
    void AboutActionExecute(TObject* Sender);
    void WizardCommandExecute(TObject* Sender);
    void WizardCommandUpdate(TObject* Sender);
    void EditActionExecute(TObject* Sender);
    void EditActionUpdate(TObject* Sender);

private:
    // The edit box or memo the Edit menu works on, or null.
    TCustomEdit* EditTarget() const;
    std::unique_ptr<TWizardMenu> FWizardMenu;  // made once the resource has named its places
    // Application's windows, not this one's: anyone may free them.
    TObjectWatch<TObjectInspector> FInspector;
    TObjectWatch<TCodeEditor> FEditor;
    TObjectWatch<TOrderForm> FDesigner;
    TPackageList* FPackages = nullptr;
};
