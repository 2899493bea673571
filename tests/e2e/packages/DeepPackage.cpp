// A design package that gives the IDE's Application a chain of components
// a thousand deep, each owning the next, for the viewer's deep trees. Its
// wizard, which is no menu wizard, frees the chain when the IDE lets it go.
#include "designide/PackageInfo.h"
#include "tests/e2e/packages/EchoWizard.h"
#include "vcl/Forms.h"

namespace DeepChain {
namespace {
constexpr int Depth = 1000;

class TChainWizard final : public TEchoPlainWizard {
public:
    TChainWizard() : TEchoPlainWizard("Deep Chain", {wsEnabled}) {
        TComponent* owner = Application;
        for (int level = 1; level <= Depth; ++level) {
            auto* link = new TComponent(owner);
            link->SetName("Level" + IntToStr(level));
            if (!FChain) FChain = link;
            owner = link;
        }
    }
    ~TChainWizard() override { delete FChain; }

private:
    TComponent* FChain = nullptr;
};
}  // namespace

void Register() { RegisterPackageWizard(_di_IOTAWizard(new TChainWizard)); }
}  // namespace DeepChain

PACKAGE_UNITS({"DeepChain", &DeepChain::Register});
