// The IDE's side of RegisterPackageWizard: the wizards it holds a reference
// to, each filed under the package whose registration registered it.
#pragma once

#include <vector>

#include "designide/ToolsAPI.h"

// The package a wizard came from; the package loader files wizards under the
// address of its package object.
using TWizardOwner = const void*;

// While one exists, RegisterPackageWizard files wizards under its owner.
// Scopes nest: the newest one is in effect.
class TWizardRegistration {
public:
    explicit TWizardRegistration(TWizardOwner owner);
    ~TWizardRegistration();
    TWizardRegistration(const TWizardRegistration&) = delete;
    TWizardRegistration& operator=(const TWizardRegistration&) = delete;

private:
    TWizardOwner FPrevious;
};

// A registered wizard that is a menu wizard, with its text and state as they
// were when asked. It holds a reference to the wizard: drop it before the
// wizard's package is unloaded, or the package has to stay in memory.
struct TMenuCommand {
    TWizardOwner Owner = nullptr;
    _di_IOTAMenuWizard Wizard;
    AnsiString MenuText;
    TWizardState State;
};

// The menu wizards of every package, in the order they were registered.
std::vector<TMenuCommand> MenuCommands();

// How many wizards of that owner the IDE holds.
int WizardCount(TWizardOwner owner);

// Drops the IDE's reference to each wizard of that owner, newest first, and
// returns how many of them were still referenced elsewhere afterwards.
int ReleaseWizards(TWizardOwner owner);
