// A menu wizard for the end-to-end tests: Execute shows a message box with
// its menu text (or hands a file to the shell, when it has one), and each
// run flips its checked state, so a script can see the Help menu follow the
// wizard. It prints when it is destroyed, so a script can see when the IDE
// releases it.
#pragma once

#include <iostream>

#include "tests/support/TestWizard.h"
#include "vcl/Dialogs.h"
#include "vcl/ShellAPI.h"

template <class Interface>
class TEchoWizardOf : public TTestWizardOf<Interface> {
public:
    TEchoWizardOf(const char* name, TWizardState state, const char* shellFile = nullptr)
        : TTestWizardOf<Interface>(name, state), FShellFile(shellFile) {}
    ~TEchoWizardOf() override { std::cout << "released " << this->GetName().str() << std::endl; }

    AnsiString GetIDString() override { return "E2E." + this->GetName(); }
    void Execute() override {
        bool checked = this->GetState().Contains(wsChecked);
        this->SetState(checked ? TWizardState{wsEnabled} : TWizardState{wsEnabled, wsChecked});
        if (FShellFile) ShellExecuteA(nullptr, "open", FShellFile, nullptr, nullptr, SW_SHOWNORMAL);
        else ShowMessage(this->GetName() + " executed");
    }

private:
    const char* FShellFile;
};

class TEchoMenuWizard final : public TEchoWizardOf<IOTAMenuWizard> {
public:
    using TEchoWizardOf::TEchoWizardOf;
    AnsiString GetMenuText() override { return GetName(); }
};

// Not a menu wizard: the IDE offers no command for it.
using TEchoPlainWizard = TEchoWizardOf<IOTAWizard>;
