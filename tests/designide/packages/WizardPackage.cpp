// A test package: one unit registers a menu wizard and a plain wizard, a
// second registers another menu wizard and then fails as the probe asks.
#include <stdexcept>

#include "designide/PackageInfo.h"
#include "rtl/SysUtils.h"
#include "tests/designide/CountingWizard.h"

RTL_EXCEPTION(ETestUnitError, Exception);
RTL_PUBLISHED(ETestUnitError) {}

namespace {
// Tells the probe when the library's static objects are made and destroyed.
struct TLoadWitness {
    TLoadWitness() { Probe().Events.push_back("loaded WizardPackage"); }
    ~TLoadWitness() { Probe().Events.push_back("unloaded WizardPackage"); }
} witness;

void RegisterWizard(IOTAWizard* wizard) {
    _di_IOTAWizard held(wizard);
    RegisterPackageWizard(held);
}
}  // namespace

namespace TestWizards {
void Register() {
    RegisterWizard(new TCountingMenuWizard("menu wizard", {wsEnabled, wsChecked}));
    RegisterWizard(new TCountingWizard("plain wizard", {wsEnabled}));
}
}  // namespace TestWizards

namespace TestFailing {
void Register() {
    if (Probe().Mode == TProbeMode::Normal) return;
    RegisterWizard(new TCountingMenuWizard("failing unit's wizard", {}));
    switch (Probe().Mode) {
    case TProbeMode::RegisterRaisesException: throw ETestUnitError("no licence");
    case TProbeMode::RegisterThrowsStdException: throw std::runtime_error("out of range");
    default: throw 42;
    }
}
}  // namespace TestFailing

PACKAGE_UNITS({"TestSilent", nullptr}, {"TestWizards", &TestWizards::Register},
              {"TestFailing", &TestFailing::Register});
