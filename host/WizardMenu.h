// The Help menu's commands for the registered menu wizards: one action a
// wizard, in an action list of the main window, bound to a menu item placed
// after a separator of the Help menu. The IDE keeps the menu in step with
// each wizard through the actions' OnUpdate, which the loop runs while idle.
//
// Nothing here holds a reference to a wizard: the registry does, for as long
// as the wizard's package is loaded. Clear the commands before a package
// goes, and rebuild them once it has gone or another has come. Every call
// on a wizard is guarded: a wizard that fails never takes the IDE down.
//
// The separator, the action list, the items and the actions may be freed
// by others (the main window owns them, not this menu): it hears of that
// and forgets them; without its separator it makes no commands.
#pragma once

#include <vector>

#include "designide/WizardRegistry.h"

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
    // `execute` and `update` with itself as sender. A wizard whose menu text
    // cannot be read gets no command, one whose state cannot be read a
    // disabled one; the result says why (EWizardError's messages), for
    // error boxes once the menu is whole.
    std::vector<AnsiString> Rebuild(const TNotifyEvent& execute, const TNotifyEvent& update);
    void Clear();
    int Count() const { return static_cast<int>(FCommands.size()); }

    // For an action of this menu: the wizard's menu text and state (a wizard
    // that cannot tell them is disabled), and its Execute, which raises
    // EWizardError when it fails.
    void Update(TObject* sender) const;
    void Execute(TObject* sender) const;

private:
    struct TCommand {
        TAction* Action;
        TMenuItem* Item;
        TMenuCommand Wizard;
    };
    const TCommand* Find(TObject* sender) const;
    void Forget(TComponent* gone);

    TComponent* FOwner;
    TMenuItem* FSeparator;
    TActionList* FActions;
    std::vector<TCommand> FCommands;
    TListenerHandle FDestructionListener;
};
