#include "designide/WizardRegistry.h"

#include <algorithm>
#include <utility>

#include "rtl/SysUtils.h"

namespace {
// The IDE's own reference to each wizard: taken by AddRef when it is
// registered, given back by Release when its package goes.
struct TEntry {
    TWizardOwner Owner;
    IOTAWizard* Wizard;
};

std::vector<TEntry>& Entries() {
    static std::vector<TEntry> entries;
    return entries;
}

// The owner of the registration in progress; null outside every one.
TWizardOwner& CurrentOwner() {
    static TWizardOwner owner = nullptr;
    return owner;
}
}  // namespace

TWizardRegistration::TWizardRegistration(TWizardOwner owner) : FPrevious(std::exchange(CurrentOwner(), owner)) {}

TWizardRegistration::~TWizardRegistration() { CurrentOwner() = FPrevious; }

void RegisterPackageWizard(const _di_IOTAWizard& wizard) {
    if (!wizard) throw EInvalidOperation("RegisterPackageWizard was given no wizard");
    TWizardOwner owner = CurrentOwner();
    if (!owner) throw EInvalidOperation("RegisterPackageWizard was called while no package was being registered");
    Entries().push_back({owner, wizard.get()});
    wizard->AddRef();
}

std::vector<TMenuCommand> MenuCommands() {
    std::vector<TMenuCommand> commands;
    for (const TEntry& e : Entries()) {
        TMenuCommand command{e.Owner, nullptr, {}, {}};
        if (!_di_IOTAWizard(e.Wizard).Supports(command.Wizard)) continue;
        command.MenuText = command.Wizard->GetMenuText();
        command.State = command.Wizard->GetState();
        commands.push_back(std::move(command));
    }
    return commands;
}

int WizardCount(TWizardOwner owner) { return static_cast<int>(std::ranges::count(Entries(), owner, &TEntry::Owner)); }

int ReleaseWizards(TWizardOwner owner) {
    // Taken out of the registry first: a wizard's destructor may reach the
    // registry again.
    auto& entries = Entries();
    auto mine =
        std::stable_partition(entries.begin(), entries.end(), [&](const TEntry& e) { return e.Owner != owner; });
    std::vector<TEntry> released(mine, entries.end());
    entries.erase(mine, entries.end());
    int stillReferenced = 0;
    for (auto e = released.rbegin(); e != released.rend(); ++e)
        if (e->Wizard->Release() != 0) ++stillReferenced;
    return stillReferenced;
}
