// The Help menu's commands for the registered menu wizards: one action a
// wizard, in an action list of the main window, bound to a menu item placed
// after a separator of the Help menu. The IDE keeps the menu in step with
// each wizard through the actions' OnUpdate, which the loop runs while idle.
//
// Nothing here holds a reference to a wizard: the registry does, for as long
// as the wizard's package is loaded. Clear the commands before a package
// goes, and rebuild them once it has gone or another has come.
#pragma once

#include <vector>

#include "designide/ToolsAPI.h"

class TAction;
class TActionList;
class TComponent;
class TMenuItem;
class TObject;
struct TNotifyEvent;

class TWizardMenu {
public:
    // Commands go after `separator`, which shows only while there are any,
    // and their actions into `actions`; both belong to `owner`, which owns
    // the new actions and items too.
    TWizardMenu(TComponent* owner, TMenuItem* separator, TActionList* actions);
    ~TWizardMenu();
    TWizardMenu(const TWizardMenu&) = delete;
    TWizardMenu& operator=(const TWizardMenu&) = delete;

    // One command for each menu wizard registered now, in registration
    // order (WizardAction1 and WizardItem1 for the first); its action runs
    // `execute` and `update` with itself as sender.
    void Rebuild(const TNotifyEvent& execute, const TNotifyEvent& update);
    void Clear();
    int Count() const { return static_cast<int>(FCommands.size()); }

    // For an action of this menu: the wizard's menu text and state, and its Execute.
    void Update(TObject* sender) const;
    void Execute(TObject* sender) const;

private:
    struct TCommand {
        TAction* Action;
        TMenuItem* Item;
        IOTAMenuWizard* Wizard;  // not held: the registry holds it
    };
    const TCommand* Find(TObject* sender) const;

    TComponent* FOwner;
    TMenuItem* FSeparator;
    TActionList* FActions;
    std::vector<TCommand> FCommands;
};
