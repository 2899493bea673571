// The design package of the end-to-end tests: menu wizards in the states a
// Help menu command can have, one that opens an address through the shell,
// and one wizard that is no menu wizard.
#include "designide/PackageInfo.h"
#include "tests/e2e/packages/EchoWizard.h"

namespace EchoWizards {
namespace {
void Add(IOTAWizard* wizard) { RegisterPackageWizard(_di_IOTAWizard(wizard)); }
}  // namespace

void Register() {
    Add(new TEchoMenuWizard("Echo Command", {wsEnabled}));
    Add(new TEchoMenuWizard("Checked Command", {wsEnabled, wsChecked}));
    Add(new TEchoMenuWizard("Disabled Command", {}));
    Add(new TEchoMenuWizard("Mail Command", {wsEnabled}, "mailto:orders@example.org"));
    Add(new TEchoPlainWizard("Plain Wizard", {wsEnabled}));
}
}  // namespace EchoWizards

PACKAGE_UNITS({"EchoWizards", &EchoWizards::Register});
