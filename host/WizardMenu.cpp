#include "host/WizardMenu.h"

#include "designide/WizardRegistry.h"
#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/Menus.h"

TWizardMenu::TWizardMenu(TComponent* owner, TMenuItem* separator, TActionList* actions)
    : FOwner(owner), FSeparator(separator), FActions(actions) {
    FSeparator->SetVisible(false);
}

TWizardMenu::~TWizardMenu() { Clear(); }

void TWizardMenu::Rebuild(const TNotifyEvent& execute, const TNotifyEvent& update) {
    Clear();
    TMenuItem* menu = FSeparator->GetParent();
    // The holders MenuCommands returns let go of their wizards with the vector.
    for (const TMenuCommand& command : MenuCommands()) {
        int number = Count() + 1;
        auto* action = new TAction(FOwner);
        action->SetName(Format("WizardAction%d", number));
        action->SetActionList(FActions);
        action->SetCaption(command.MenuText);
        action->SetEnabled(command.State.Contains(wsEnabled));
        action->SetChecked(command.State.Contains(wsChecked));
        action->OnExecute = execute;
        action->OnUpdate = update;
        auto* item = new TMenuItem(FOwner);
        item->SetName(Format("WizardItem%d", number));
        menu->Insert(menu->IndexOf(FSeparator) + 1 + Count(), item);
        item->SetAction(action);
        FCommands.push_back({action, item, command.Wizard.get()});
    }
    FSeparator->SetVisible(!FCommands.empty());
}

void TWizardMenu::Clear() {
    for (const TCommand& command : FCommands) {
        delete command.Item;
        delete command.Action;
    }
    FCommands.clear();
    FSeparator->SetVisible(false);
}

const TWizardMenu::TCommand* TWizardMenu::Find(TObject* sender) const {
    for (const TCommand& command : FCommands)
        if (command.Action == sender) return &command;
    return nullptr;
}

void TWizardMenu::Update(TObject* sender) const {
    const TCommand* command = Find(sender);
    if (!command) return;
    // Updates run whenever the loop is idle, also under the error box that
    // a failure would open: a wizard that cannot tell its state is disabled
    // instead, or its failures would never end.
    try {
        TWizardState state = command->Wizard->GetState();
        command->Action->SetCaption(command->Wizard->GetMenuText());
        command->Action->SetEnabled(state.Contains(wsEnabled));
        command->Action->SetChecked(state.Contains(wsChecked));
    } catch (...) {
        command->Action->SetEnabled(false);
    }
}

void TWizardMenu::Execute(TObject* sender) const {
    const TCommand* command = Find(sender);
    if (!command) return;
    // Held while it runs, so that nothing the command does can free it under us.
    _di_IOTAMenuWizard wizard(command->Wizard);
    wizard->Execute();
}
