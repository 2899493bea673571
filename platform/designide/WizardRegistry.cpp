#include "designide/WizardRegistry.h"

#include <algorithm>
#include <utility>

#include "rtl/SysUtils.h"

namespace {
// The IDE's own reference to each wizard: taken by AddRef when it is
// registered, given back by Release when its package goes. The menu wizard
// interface is the same object's, asked for once at registration.
struct TEntry {
    TWizardOwner Owner;
    TWizardLabel Label;
    AnsiString ID;
    IOTAWizard* Wizard;
    IOTAMenuWizard* MenuWizard;
};

std::vector<TEntry>& Entries() {
    static std::vector<TEntry> entries;
    return entries;
}

// The registration in progress; null outside every one.
TWizardRegistration*& CurrentRegistration() {
    static TWizardRegistration* registration = nullptr;
    return registration;
}

const TEntry* FindID(const AnsiString& id) {
    auto found = std::ranges::find(Entries(), id, &TEntry::ID);
    return found == Entries().end() ? nullptr : &*found;
}

// The wizard's menu wizard interface, or null; the reference that
// QueryInterface added is given back at once, the IDE's own keeps the object.
IOTAMenuWizard* MenuWizardOf(const TWizardLabel& label, IOTAWizard* wizard) {
    void* found = nullptr;
    HRESULT result =
        CallWizard(label, "QueryInterface", [&] { return wizard->QueryInterface(IOTAMenuWizard::IID, &found); });
    if (result != S_OK || !found) return nullptr;
    auto* menu = static_cast<IOTAMenuWizard*>(found);
    CallWizard(label, "Release", [&] { menu->Release(); });
    return menu;
}

// Reads who the wizard is and takes the IDE's reference to it; raises
// EWizardError when a call fails or another wizard has its ID.
TEntry Admit(TWizardOwner owner, const AnsiString& package, IOTAWizard* wizard) {
    TWizardLabel label{package, {}};
    AnsiString id = CallWizard(label, "GetIDString", [&] { return wizard->GetIDString(); });
    label.Name = CallWizard(label, "GetName", [&] { return wizard->GetName(); });
    if (const TEntry* other = FindID(id))
        throw EWizardError(AboutPackage(
            package, ShownWhole("the ID \"" + id + "\" of wizard \"" + label.Name + "\" is registered already by") +
                         " package \"" + other->Label.Package + "\""));
    IOTAMenuWizard* menu = MenuWizardOf(label, wizard);
    CallWizard(label, "AddRef", [&] { wizard->AddRef(); });
    return {owner, std::move(label), std::move(id), wizard, menu};
}
}  // namespace

TWizardRegistration::TWizardRegistration(TWizardOwner owner, const AnsiString& package)
    : FOwner(owner), FPackage(package), FPrevious(std::exchange(CurrentRegistration(), this)) {}

TWizardRegistration::~TWizardRegistration() { CurrentRegistration() = FPrevious; }

void RegisterPackageWizard(const _di_IOTAWizard& wizard) {
    if (!wizard) throw EInvalidOperation("RegisterPackageWizard was given no wizard");
    TWizardRegistration* registration = CurrentRegistration();
    if (!registration)
        throw EInvalidOperation("RegisterPackageWizard was called while no package was being registered");
    // A refusal is the IDE's to tell: the package's registration goes on.
    try {
        Entries().push_back(Admit(registration->FOwner, registration->FPackage, wizard.get()));
    } catch (const EWizardError& e) {
        registration->FRefusals.push_back(e.Message + "; the wizard is refused");
    }
}

std::vector<TMenuCommand> MenuCommands() {
    std::vector<TMenuCommand> commands;
    for (const TEntry& e : Entries())
        if (e.MenuWizard) commands.push_back({e.Owner, e.Label, e.MenuWizard});
    return commands;
}

int WizardCount(TWizardOwner owner) { return static_cast<int>(std::ranges::count(Entries(), owner, &TEntry::Owner)); }

TWizardRelease ReleaseWizards(TWizardOwner owner) {
    // Taken out of the registry first: a wizard's destructor may reach the
    // registry again.
    auto& entries = Entries();
    auto mine =
        std::stable_partition(entries.begin(), entries.end(), [&](const TEntry& e) { return e.Owner != owner; });
    std::vector<TEntry> released(std::make_move_iterator(mine), std::make_move_iterator(entries.end()));
    entries.erase(mine, entries.end());
    TWizardRelease result;
    for (auto e = released.rbegin(); e != released.rend(); ++e) {
        try {
            if (e->Wizard->Release() != 0) ++result.StillReferenced;
        } catch (...) {
            result.Failures.push_back(WizardCallFailure(e->Label, "Release"));
        }
    }
    return result;
}
