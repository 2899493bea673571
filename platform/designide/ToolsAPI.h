// The IDE's tools API as packages see it: the interfaces a wizard implements
// and the call that hands a wizard to the IDE.
//
// Every interface here inherits the slots of its base and adds its own after
// them, so one table serves the whole chain IUnknown, IInterface,
// IOTANotifier, IOTAWizard, IOTAMenuWizard.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "rtl/AnsiString.h"
#include "rtl/Interfaces.h"

// Told about events of the thing it is attached to.
class IOTANotifier : public IInterface {
public:
    static constexpr GUID IID = MakeGUID("{F17A7BCF-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual void AfterSave() = 0;
    virtual void BeforeSave() = 0;
    virtual void Destroyed() = 0;
    virtual void Modified() = 0;

protected:
    ~IOTANotifier() = default;
};

enum TWizardStateMember : std::uint8_t { wsEnabled, wsChecked };

// The set of a wizard's states, one bit per member (wsEnabled is bit 0), in
// one byte.
class TWizardState {
public:
    constexpr TWizardState() = default;
    constexpr TWizardState(std::initializer_list<TWizardStateMember> members) {
        for (TWizardStateMember m : members) *this << m;
    }
    constexpr TWizardState& operator<<(TWizardStateMember m) {
        FBits = static_cast<std::uint8_t>(FBits | Bit(m));
        return *this;
    }
    constexpr bool Contains(TWizardStateMember m) const { return (FBits & Bit(m)) != 0; }
    constexpr std::uint8_t Bits() const { return FBits; }
    friend constexpr bool operator==(TWizardState, TWizardState) = default;

private:
    static constexpr unsigned Bit(TWizardStateMember m) { return m <= wsChecked ? 1u << m : 0u; }
    std::uint8_t FBits = 0;
};
static_assert(sizeof(TWizardState) == 1);

// Something the IDE offers; it asks for its identity and state and calls
// Execute when it is chosen.
class IOTAWizard : public IOTANotifier {
public:
    static constexpr GUID IID = MakeGUID("{B75C0CE0-EEA6-11D1-9504-00608CCBF153}");
    virtual AnsiString GetIDString() = 0;
    virtual AnsiString GetName() = 0;
    virtual TWizardState GetState() = 0;
    virtual void Execute() = 0;

protected:
    ~IOTAWizard() = default;
};

// A wizard the IDE offers as a menu command with this text.
class IOTAMenuWizard : public IOTAWizard {
public:
    static constexpr GUID IID = MakeGUID("{B75C0CE2-EEA6-11D1-9504-00608CCBF153}");
    virtual AnsiString GetMenuText() = 0;

protected:
    ~IOTAMenuWizard() = default;
};

using _di_IOTANotifier = DelphiInterface<IOTANotifier>;
using _di_IOTAWizard = DelphiInterface<IOTAWizard>;
using _di_IOTAMenuWizard = DelphiInterface<IOTAMenuWizard>;

// Called by a unit's Register while the IDE loads its package: the IDE keeps
// its own reference to the wizard for as long as the package stays loaded.
// Raises EInvalidOperation for an empty holder or when no package is being
// registered.
void RegisterPackageWizard(const _di_IOTAWizard& wizard);
