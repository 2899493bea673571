// A menu wizard for the end-to-end tests: Execute shows a message box with
// its menu text (or hands a file to the shell, when it has one), and each
// run flips its checked state, so a script can see the Help menu follow the
// wizard. It prints when it is destroyed, so a script can see when the IDE
// releases it.
#pragma once

#include <atomic>
#include <iostream>

#include "designide/ToolsAPI.h"
#include "vcl/Dialogs.h"
#include "vcl/ShellAPI.h"

template <class Interface>
class TEchoWizardOf : public Interface {
public:
    TEchoWizardOf(const char* name, TWizardState state, const char* shellFile = nullptr)
        : FName(name), FState(state), FShellFile(shellFile) {}
    virtual ~TEchoWizardOf() { std::cout << "released " << FName.str() << std::endl; }

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        *object = nullptr;
        bool menu = std::is_base_of_v<IOTAMenuWizard, Interface> && iid == IOTAMenuWizard::IID;
        if (!menu && iid != IUnknown::IID && iid != IOTANotifier::IID && iid != IOTAWizard::IID) return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override {
        ULONG left = --FRefCount;
        if (left == 0) delete this;
        return left;
    }

    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}

    AnsiString GetIDString() override { return "E2E." + FName; }
    AnsiString GetName() override { return FName; }
    TWizardState GetState() override { return FState; }
    void Execute() override {
        FState = FState.Contains(wsChecked) ? TWizardState{wsEnabled} : TWizardState{wsEnabled, wsChecked};
        if (FShellFile) ShellExecuteA(nullptr, "open", FShellFile, nullptr, nullptr, SW_SHOWNORMAL);
        else ShowMessage(FName + " executed");
    }

protected:
    AnsiString FName;

private:
    std::atomic<ULONG> FRefCount = 0;
    TWizardState FState;
    const char* FShellFile;
};

class TEchoMenuWizard final : public TEchoWizardOf<IOTAMenuWizard> {
public:
    using TEchoWizardOf::TEchoWizardOf;
    AnsiString GetMenuText() override { return FName; }
};

// Not a menu wizard: the IDE offers no command for it.
using TEchoPlainWizard = TEchoWizardOf<IOTAWizard>;
