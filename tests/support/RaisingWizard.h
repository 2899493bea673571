// A menu wizard that fails in one call the IDE makes on it, with one of the
// three kinds of throwable a foreign package may throw: an Exception, a
// std::exception or something that is no exception at all. Every other
// call works: its ID is "NAME.id", its menu text its name, its state
// enabled, and Execute counts its runs. Header only, so that test packages
// can carry it too.
#pragma once

#include <stdexcept>
#include <string>

#include "rtl/SysUtils.h"
#include "tests/support/TestWizard.h"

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

class TRaisingWizard : public TTestWizardOf<IOTAMenuWizard> {
public:
    TRaisingWizard(const AnsiString& name, TWizardCall fails, TThrowable throwable)
        : TTestWizardOf(name, {wsEnabled}), FFails(fails), FThrowable(throwable) {}

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        Check(TWizardCall::QueryInterface);
        return TTestWizardOf::QueryInterface(iid, object);
    }
    // A failing AddRef fails on every reference but the first, which the
    // package's own holder takes.
    ULONG AddRef() override {
        if (RefCount() > 0) Check(TWizardCall::AddRef);
        return TTestWizardOf::AddRef();
    }
    // A failing Release fails once the last reference has gone, after the
    // wizard is freed, so that its failure loses no memory.
    ULONG Release() override {
        TWizardCall fails = FFails;
        TThrowable throwable = FThrowable;
        ULONG left = TTestWizardOf::Release();
        if (left == 0 && fails == TWizardCall::Release) ThrowFor(fails, throwable);
        return left;
    }

    AnsiString GetIDString() override {
        Check(TWizardCall::GetIDString);
        return Name() + ".id";
    }
    AnsiString GetName() override {
        Check(TWizardCall::GetName);
        return TTestWizardOf::GetName();
    }
    TWizardState GetState() override {
        Check(TWizardCall::GetState);
        return TTestWizardOf::GetState();
    }
    void Execute() override {
        Check(TWizardCall::Execute);
        ++Executed;
    }
    AnsiString GetMenuText() override {
        Check(TWizardCall::GetMenuText);
        return Name();
    }

    int Executed = 0;

private:
    void Check(TWizardCall call) const {
        if (call == FFails) ThrowFor(call, FThrowable);
    }

    TWizardCall FFails;
    TThrowable FThrowable;
};
