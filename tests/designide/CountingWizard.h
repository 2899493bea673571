// Wizards for the tests, in the test executable and in the test packages:
// each counts its references and tells the probe when it is created and
// destroyed.
#pragma once

#include <atomic>
#include <string>
#include <type_traits>

#include "designide/ToolsAPI.h"
#include "tests/designide/TestProbe.h"

template <class Interface>
class TCountingWizardOf : public Interface {
public:
    TCountingWizardOf(const char* name, TWizardState state) : FName(name), FState(state) {
        Probe().Events.push_back(std::string("created ") + name);
    }

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        *object = nullptr;
        if (!Answers(iid)) return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override {
        int left = --FRefCount;
        if (left == 0) delete this;
        return left;
    }

    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}

    AnsiString GetIDString() override { return FName + "_id"; }
    AnsiString GetName() override { return FName; }
    TWizardState GetState() override { return FState; }
    void Execute() override { ++FExecuted; }

    int RefCount() const { return FRefCount; }
    int Executed() const { return FExecuted; }

    virtual ~TCountingWizardOf() { Probe().Events.push_back("destroyed " + FName.str()); }

private:
    static bool Answers(const GUID& iid) {
        if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID) return true;
        return std::is_base_of_v<IOTAMenuWizard, Interface> && iid == IOTAMenuWizard::IID;
    }

    std::atomic<int> FRefCount = 0;
    AnsiString FName;
    TWizardState FState;
    int FExecuted = 0;
};

// A wizard the IDE does not offer as a menu command.
using TCountingWizard = TCountingWizardOf<IOTAWizard>;

class TCountingMenuWizard final : public TCountingWizardOf<IOTAMenuWizard> {
public:
    using TCountingWizardOf::TCountingWizardOf;
    AnsiString GetMenuText() override { return GetName() + " command"; }
};
