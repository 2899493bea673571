// A menu wizard that fails in one call the IDE makes on it, with one of the
// three kinds of throwable a foreign package may throw: an Exception, a
// std::exception or something that is no exception at all. Every other
// call works: its ID is "NAME.id", its menu text its name, its state
// enabled, and Execute counts its runs. Header only, so that test packages
// can carry it too.
#pragma once

#include <atomic>
#include <stdexcept>
#include <string>

#include "designide/ToolsAPI.h"
#include "rtl/SysUtils.h"

enum class TWizardCall { None, GetIDString, GetName, QueryInterface, AddRef, Release, GetState, GetMenuText, Execute };
enum class TThrowable { Exception, StdException, NoException };

inline const char* CallName(TWizardCall call) {
    constexpr const char* names[] = {"",        "GetIDString", "GetName",     "QueryInterface", "AddRef",
                                     "Release", "GetState",    "GetMenuText", "Execute"};
    return names[static_cast<int>(call)];
}

// What a wizard failing in `call` throws: EInvalidOperation "CALL fails", a
// std::runtime_error "CALL fails", or the int 7.
[[noreturn]] inline void ThrowFor(TWizardCall call, TThrowable throwable) {
    std::string text = std::string(CallName(call)) + " fails";
    switch (throwable) {
    case TThrowable::Exception: throw EInvalidOperation(AnsiString(text));
    case TThrowable::StdException: throw std::runtime_error(text);
    case TThrowable::NoException: throw 7;
    }
    throw 7;
}

class TRaisingWizard : public IOTAMenuWizard {
public:
    TRaisingWizard(const AnsiString& name, TWizardCall fails, TThrowable throwable)
        : FName(name), FFails(fails), FThrowable(throwable) {}

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        Check(TWizardCall::QueryInterface);
        *object = nullptr;
        if (iid != IUnknown::IID && iid != IOTANotifier::IID && iid != IOTAWizard::IID && iid != IOTAMenuWizard::IID)
            return E_NOINTERFACE;
        *object = static_cast<IOTAMenuWizard*>(this);
        ++FRefCount;
        return S_OK;
    }
    // A failing AddRef fails on every reference but the first, which the
    // package's own holder takes.
    ULONG AddRef() override {
        if (FRefCount > 0) Check(TWizardCall::AddRef);
        return ++FRefCount;
    }
    // A failing Release fails once the last reference has gone, after the
    // wizard is freed, so that its failure loses no memory.
    ULONG Release() override {
        ULONG left = --FRefCount;
        if (left != 0) return left;
        TWizardCall fails = FFails;
        TThrowable throwable = FThrowable;
        delete this;
        if (fails == TWizardCall::Release) ThrowFor(fails, throwable);
        return 0;
    }

    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}

    AnsiString GetIDString() override {
        Check(TWizardCall::GetIDString);
        return FName + ".id";
    }
    AnsiString GetName() override {
        Check(TWizardCall::GetName);
        return FName;
    }
    TWizardState GetState() override {
        Check(TWizardCall::GetState);
        return {wsEnabled};
    }
    void Execute() override {
        Check(TWizardCall::Execute);
        ++Executed;
    }
    AnsiString GetMenuText() override {
        Check(TWizardCall::GetMenuText);
        return FName;
    }

    const AnsiString& Name() const { return FName; }
    int RefCount() const { return FRefCount; }
    int Executed = 0;

protected:
    virtual ~TRaisingWizard() = default;

private:
    void Check(TWizardCall call) const {
        if (call == FFails) ThrowFor(call, FThrowable);
    }

    AnsiString FName;
    TWizardCall FFails;
    TThrowable FThrowable;
    std::atomic<ULONG> FRefCount = 0;
};
