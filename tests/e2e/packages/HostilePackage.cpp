// A design package that is hostile to the IDE in the ways the environment
// variable E2E_HOSTILE lists, comma-separated:
//
//   CALL    for a call the IDE makes on a wizard (GetIDString, GetName,
//           QueryInterface, AddRef, Release, GetState, GetMenuText, Execute):
//           three menu wizards "CALL Exception", "CALL std::exception" and
//           "CALL int" that fail in it with that throwable
//   Twice   registers the wizard "Working Command" a second time
//   Getter  the component Hostile, owned by Application, whose class-typed
//           property Held fails when it is read: a std::exception the first
//           time, an int the second, and it holds nothing afterwards; the
//           plain wizard "Hostile Keeper" frees it when it is released
//   Moody   the component Moody, owned by Application, whose property Mood
//           reads "calm" until its property Raising is set True (by the
//           ide's --set-after), and then fails with an Exception; the plain
//           wizard "Moody Keeper" frees it when it is released
//
// Beside them, always, the menu wizard "Working Command", which works as
// the echo package's do. Each wizard prints when it is destroyed.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "designide/PackageInfo.h"
#include "tests/e2e/packages/EchoWizard.h"
#include "tests/support/RaisingWizard.h"
#include "vcl/Forms.h"

// At file scope, so that its class name is all the viewer shows.
class THostile : public TComponent {
    RTL_CLASS(THostile, TComponent)
public:
    explicit THostile(TComponent* owner) : TComponent(owner) { SetName("Hostile"); }
    TObject* GetHeld() const {
        switch (FReads++) {
        case 0: throw std::runtime_error("Held fails");
        case 1: throw 7;
        default: return nullptr;
        }
    }

private:
    mutable int FReads = 0;
};

RTL_PUBLISHED(THostile) { p.Property("Held", &THostile::GetHeld); }

class TMoody : public TComponent {
    RTL_CLASS(TMoody, TComponent)
public:
    explicit TMoody(TComponent* owner) : TComponent(owner) { SetName("Moody"); }
    AnsiString GetMood() const {
        if (FRaising) throw Exception("Mood fails");
        return "calm";
    }
    bool GetRaising() const { return FRaising; }
    void SetRaising(bool raising) { FRaising = raising; }

private:
    bool FRaising = false;
};

RTL_PUBLISHED(TMoody) {
    p.Property("Mood", &TMoody::GetMood);
    p.Property("Raising", &TMoody::GetRaising, &TMoody::SetRaising);
}

namespace HostileWizards {
namespace {

class TPrintedRaisingWizard final : public TRaisingWizard {
public:
    using TRaisingWizard::TRaisingWizard;

private:
    ~TPrintedRaisingWizard() override { std::cout << "released " << Name().str() << std::endl; }
};

// What the package puts into the IDE goes with its wizard, before the
// library that holds its code closes.
class THostileKeeper final : public TEchoWizardOf<IOTAWizard> {
public:
    THostileKeeper() : TEchoWizardOf("Hostile Keeper", {}) { new THostile(Application); }
    ~THostileKeeper() override { delete Application->FindComponent("Hostile"); }
};

class TMoodyKeeper final : public TEchoWizardOf<IOTAWizard> {
public:
    TMoodyKeeper() : TEchoWizardOf("Moody Keeper", {}) { new TMoody(Application); }
    ~TMoodyKeeper() override { delete Application->FindComponent("Moody"); }
};

void Add(IOTAWizard* wizard) { RegisterPackageWizard(_di_IOTAWizard(wizard)); }

void AddRaising(const std::string& word) {
    for (int call = static_cast<int>(TWizardCall::GetIDString); call <= static_cast<int>(TWizardCall::Execute);
         ++call) {
        auto which = static_cast<TWizardCall>(call);
        if (word != CallName(which)) continue;
        Add(new TPrintedRaisingWizard(AnsiString(word + " Exception"), which, TThrowable::Exception));
        Add(new TPrintedRaisingWizard(AnsiString(word + " std::exception"), which, TThrowable::StdException));
        Add(new TPrintedRaisingWizard(AnsiString(word + " int"), which, TThrowable::NoException));
        return;
    }
    throw EInvalidOperation(AnsiString("E2E_HOSTILE names no behaviour \"" + word + "\""));
}

}  // namespace

void Register() {
    _di_IOTAWizard working(new TEchoMenuWizard("Working Command", {wsEnabled}));
    RegisterPackageWizard(working);
    const char* hostile = std::getenv("E2E_HOSTILE");
    std::stringstream words(hostile ? hostile : "");
    for (std::string word; std::getline(words, word, ',');) {
        if (word == "Twice") RegisterPackageWizard(working);
        else if (word == "Getter") Add(new THostileKeeper);
        else if (word == "Moody") Add(new TMoodyKeeper);
        else AddRaising(word);
    }
}
}  // namespace HostileWizards

PACKAGE_UNITS({"HostileWizards", &HostileWizards::Register});
