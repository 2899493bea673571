// Wizards for the tests, in the test executable and in the test packages:
// each counts its references and tells the probe when it is created and
// destroyed; Execute does nothing.
#pragma once

#include <string>

#include "tests/designide/TestProbe.h"
#include "tests/support/TestWizard.h"

template <class Interface>
class TCountingWizardOf : public TTestWizardOf<Interface> {
public:
    TCountingWizardOf(const char* name, TWizardState state) : TTestWizardOf<Interface>(name, state) {
        Probe().Events.push_back(std::string("created ") + name);
    }
    ~TCountingWizardOf() override { Probe().Events.push_back("destroyed " + this->GetName().str()); }

    AnsiString GetIDString() override { return this->GetName() + "_id"; }
    void Execute() override {}
};

// A wizard the IDE does not offer as a menu command.
using TCountingWizard = TCountingWizardOf<IOTAWizard>;

class TCountingMenuWizard final : public TCountingWizardOf<IOTAMenuWizard> {
public:
    using TCountingWizardOf::TCountingWizardOf;
    AnsiString GetMenuText() override { return GetName() + " command"; }
};
