/*
 * Turns the registered menu wizards into pairs of action and menu item behind a separator, and
 * leads the actions' events back to the wizard they stand for. Rebuild starts from an empty list
 * and fills it, Clear empties it, and Update and Execute look their sender up in it. The
 * destruction listener nulls pointers to components that others free, so the other methods test
 * for null before they use one.
 */
#include "host/WizardMenu.h"

#include <exception>

#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/Menus.h"

// The separator must exist at this point, as it is hidden at once; later it may go, and Forget
// notes that.
TWizardMenu::TWizardMenu(TComponent* owner, TMenuItem* separator, TActionList* actions)
    : FOwner(owner),
      FSeparator(separator),
      FActions(actions),
      FDestructionListener(AddDestructionListener([this](TComponent* gone) { Forget(gone); })) {
    FSeparator->SetVisible(false);
}

// Still listening while the commands go.
TWizardMenu::~TWizardMenu() { Clear(); }

// Only the pointers are nulled and the entry stays, so Count does not drop when an action or item
// is freed from outside.
void TWizardMenu::Forget(TComponent* gone) {
    if (gone == FSeparator) FSeparator = nullptr;
    if (gone == FActions) FActions = nullptr;
    for (TCommand& command : FCommands) {
        if (gone == command.Action) command.Action = nullptr;
        if (gone == command.Item) command.Item = nullptr;
    }
}

std::vector<AnsiString> TWizardMenu::Rebuild(const TNotifyEvent& execute, const TNotifyEvent& update) {
    Clear();
    std::vector<AnsiString> failures;
    // A separator that is gone or sits in no menu gives no commands and no failures.
    TMenuItem* menu = FSeparator ? FSeparator->GetParent() : nullptr;
    if (!menu) return failures;
    for (const TMenuCommand& wizard : MenuCommands()) {
        AnsiString text;
        TWizardState state;
        try {
            text = CallWizard(wizard.Label, "GetMenuText", [&] { return wizard.Wizard->GetMenuText(); });
        } catch (const EWizardError& e) {
            failures.push_back(e.Message + "; it gets no command");
            continue;
        }
        try {
            state = CallWizard(wizard.Label, "GetState", [&] { return wizard.Wizard->GetState(); });
        } catch (const EWizardError& e) {
            failures.push_back(e.Message + "; its command is disabled");
        }
        // Counts the commands made, not the wizards tried: if the second of three wizards fails to
        // give its text, the third becomes WizardAction2.
        int number = Count() + 1;
        auto* action = new TAction(FOwner);
        action->SetName(Format("WizardAction%d", number));
        if (FActions) action->SetActionList(FActions);
        action->SetCaption(text);
        action->SetEnabled(state.Contains(wsEnabled));
        action->SetChecked(state.Contains(wsChecked));
        action->OnExecute = execute;
        action->OnUpdate = update;
        auto* item = new TMenuItem(FOwner);
        item->SetName(Format("WizardItem%d", number));
        // The new command is not in FCommands yet, so Count is the number already placed: with the
        // separator at index 4 and two commands made, this one goes to index 7, after them.
        menu->Insert(menu->IndexOf(FSeparator) + 1 + Count(), item);
        item->SetAction(action);
        FCommands.push_back({action, item, wizard});
    }
    FSeparator->SetVisible(!FCommands.empty());
    return failures;
}

void TWizardMenu::Clear() {
    // Taken out first: each deletion is heard by Forget.
    std::vector<TCommand> commands = std::move(FCommands);
    // A moved-from vector may still hold elements by the language's rules, so it is emptied
    // explicitly.
    FCommands.clear();
    for (const TCommand& command : commands) {
        // A part that others freed was nulled by Forget before, and deleting null does nothing, so
        // no part is freed twice.
        delete command.Item;
        delete command.Action;
    }
    if (FSeparator) FSeparator->SetVisible(false);
}

// The result points into FCommands and is valid only until the next Clear or Rebuild. The null
// test keeps a null sender from matching a command whose action is gone.
const TWizardMenu::TCommand* TWizardMenu::Find(TObject* sender) const {
    for (const TCommand& command : FCommands)
        if (command.Action && command.Action == sender) return &command;
    return nullptr;
}

// Disabling after a failure does not last: the next update that succeeds sets the command from the
// wizard's state again.
void TWizardMenu::Update(TObject* sender) const {
    const TCommand* command = Find(sender);
    if (!command) return;
    // Updates run whenever the loop is idle, also under the error box that
    // a failure would open: a wizard that cannot tell its state is disabled
    // instead, or its failures would never end.
    try {
        TWizardState state = command->Wizard.Wizard->GetState();
        command->Action->SetCaption(command->Wizard.Wizard->GetMenuText());
        command->Action->SetEnabled(state.Contains(wsEnabled));
        command->Action->SetChecked(state.Contains(wsChecked));
    } catch (...) {
        command->Action->SetEnabled(false);
    }
}

void TWizardMenu::Execute(TObject* sender) const {
    const TCommand* found = Find(sender);
    if (!found) return;
    // Copied and held while it runs: what the command does may clear this
    // menu, and must not free the wizard under us.
    TMenuCommand wizard = found->Wizard;
    // Outside the try block: if the reference cannot be taken, neither Execute nor Release is
    // called.
    CallWizard(wizard.Label, "AddRef", [&] { wizard.Wizard->AddRef(); });
    // The failure is kept until the reference has been given back, then goes on to the caller. If
    // Release raises too, its exception is the one the caller gets.
    std::exception_ptr failure;
    try {
        CallWizard(wizard.Label, "Execute", [&] { wizard.Wizard->Execute(); });
    } catch (...) {
        failure = std::current_exception();
    }
    CallWizard(wizard.Label, "Release", [&] { wizard.Wizard->Release(); });
    if (failure) std::rethrow_exception(failure);
}
