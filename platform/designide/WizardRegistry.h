// The IDE's side of RegisterPackageWizard: the wizards it holds a reference
// to, each filed under the package whose registration registered it.
#pragma once

#include <vector>

#include "designide/ToolsAPI.h"
#include "designide/WizardCalls.h"

// The package a wizard came from; the package loader files wizards under the
// address of its package object.
using TWizardOwner = const void*;

// While one exists, RegisterPackageWizard files wizards under its owner.
// Scopes nest: the newest one is in effect.
class TWizardRegistration {
public:
    // `package`: the package's file name, for messages.
    TWizardRegistration(TWizardOwner owner, const AnsiString& package);
    ~TWizardRegistration();
    TWizardRegistration(const TWizardRegistration&) = delete;
    TWizardRegistration& operator=(const TWizardRegistration&) = delete;

    // Why each wizard that this scope refused was refused, in order: one
    // whose GetIDString, GetName, QueryInterface or AddRef failed, or whose
    // ID a registered wizard has already.
    const std::vector<AnsiString>& Refusals() const { return FRefusals; }

private:
    friend void RegisterPackageWizard(const _di_IOTAWizard& wizard);

    TWizardOwner FOwner;
    AnsiString FPackage;
    std::vector<AnsiString> FRefusals;
    TWizardRegistration* FPrevious;
};

// A registered wizard that is a menu wizard. It holds no reference: the
// registry does until the wizard's package goes, and Wizard is valid so long.
struct TMenuCommand {
    TWizardOwner Owner = nullptr;
    TWizardLabel Label;
    IOTAMenuWizard* Wizard = nullptr;
};

// The menu wizards of every package, in the order they were registered. It
// calls no wizard: ask each for its text and state through CallWizard.
std::vector<TMenuCommand> MenuCommands();

// How many wizards of that owner the IDE holds.
int WizardCount(TWizardOwner owner);

// What dropping a package's wizards left behind.
struct TWizardRelease {
    int StillReferenced = 0;           // wizards referenced elsewhere afterwards
    std::vector<AnsiString> Failures;  // each Release that raised (WizardCallFailure)
    bool Complete() const { return StillReferenced == 0 && Failures.empty(); }
};

// Drops the IDE's reference to each wizard of that owner, newest first. A
// wizard whose Release raised may still be alive: it is not counted as
// gone, its failure is told instead.
TWizardRelease ReleaseWizards(TWizardOwner owner);
