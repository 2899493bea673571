// What every test wizard shares: the interfaces it answers (IOTAMenuWizard
// only when Interface is one), a reference count that deletes it when the
// last reference goes, the notifier calls it ignores, and its name and
// state. A wizard of a test derives from TTestWizardOf<IOTAWizard> or
// TTestWizardOf<IOTAMenuWizard> and gives its identity and what Execute does;
// it is made with new and handed to a _di_ holder.
#pragma once

#include <atomic>
#include <type_traits>

#include "designide/ToolsAPI.h"

template <class Interface>
class TTestWizardOf : public Interface {
public:
    TTestWizardOf(const AnsiString& name, TWizardState state) : FName(name), FState(state) {}

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        *object = nullptr;
        if (!Answers(iid)) return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        TakeReference();
        return S_OK;
    }
    ULONG AddRef() override { return TakeReference(); }
    ULONG Release() override {
        ULONG left = --FRefCount;
        if (left == 0) delete this;
        return left;
    }

    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}

    AnsiString GetName() override { return FName; }
    TWizardState GetState() override { return FState; }
    void SetState(TWizardState state) { FState = state; }
    const AnsiString& Name() const { return FName; }
    int RefCount() const { return static_cast<int>(FRefCount.load()); }

protected:
    virtual ~TTestWizardOf() = default;
    // The reference a QueryInterface or AddRef takes, apart from AddRef so
    // that a wizard overriding AddRef does not change what QueryInterface does.
    ULONG TakeReference() { return ++FRefCount; }

private:
    static bool Answers(const GUID& iid) {
        if (iid == IUnknown::IID || iid == IOTANotifier::IID || iid == IOTAWizard::IID) return true;
        return std::is_base_of_v<IOTAMenuWizard, Interface> && iid == IOTAMenuWizard::IID;
    }

    AnsiString FName;
    TWizardState FState;
    std::atomic<ULONG> FRefCount = 0;
};
