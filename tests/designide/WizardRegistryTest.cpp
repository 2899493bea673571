#include <gtest/gtest.h>

#include <utility>

#include "designide/WizardRegistry.h"
#include "rtl/SysUtils.h"
#include "tests/designide/CountingWizard.h"

namespace {

// Stand-ins for two packages.
char PackageA, PackageB;

class WizardRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Probe() = {}; }
    void TearDown() override {
        ReleaseWizards(&PackageA);
        ReleaseWizards(&PackageB);
    }
    // Registers as a unit's Register does: through a local holder.
    template <class Wizard>
    Wizard* Register(Wizard* wizard) {
        _di_IOTAWizard held(wizard);
        RegisterPackageWizard(held);
        return wizard;
    }
};

TEST_F(WizardRegistryTest, KeepsOneReferenceOfItsOwn) {
    TWizardRegistration registration(&PackageA);
    auto* wizard = new TCountingMenuWizard("w", {});
    {
        _di_IOTAWizard held(wizard);
        RegisterPackageWizard(held);
        EXPECT_EQ(wizard->RefCount(), 2);
    }
    EXPECT_EQ(wizard->RefCount(), 1);
    EXPECT_EQ(WizardCount(&PackageA), 1);
}

TEST_F(WizardRegistryTest, RefusesAnEmptyHolderAndRegistrationOutsideAPackage) {
    _di_IOTAWizard wizard(new TCountingWizard("stray", {}));
    EXPECT_THROW(RegisterPackageWizard(wizard), EInvalidOperation);
    TWizardRegistration registration(&PackageA);
    EXPECT_THROW(RegisterPackageWizard(nullptr), EInvalidOperation);
    EXPECT_EQ(WizardCount(&PackageA), 0);
    EXPECT_EQ(static_cast<TCountingWizard*>(wizard.get())->RefCount(), 1);
}

TEST_F(WizardRegistryTest, FilesWizardsUnderTheInnermostRegistration) {
    {
        TWizardRegistration a(&PackageA);
        Register(new TCountingWizard("a1", {}));
        {
            TWizardRegistration b(&PackageB);
            Register(new TCountingWizard("b1", {}));
        }
        Register(new TCountingWizard("a2", {}));
    }
    EXPECT_EQ(WizardCount(&PackageA), 2);
    EXPECT_EQ(WizardCount(&PackageB), 1);
    EXPECT_THROW(Register(new TCountingWizard("after", {})), EInvalidOperation);
}

TEST_F(WizardRegistryTest, ListsTheMenuWizardsWithTextAndState) {
    static_assert(sizeof(std::declval<IOTAWizard&>().GetState()) == 1);
    {
        TWizardRegistration a(&PackageA);
        Register(new TCountingMenuWizard("first", {wsEnabled}));
        Register(new TCountingWizard("not a menu wizard", {wsEnabled}));
    }
    TCountingMenuWizard* second;
    {
        TWizardRegistration b(&PackageB);
        second = Register(new TCountingMenuWizard("second", {wsEnabled, wsChecked}));
    }
    auto commands = MenuCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].Owner, &PackageA);
    EXPECT_EQ(commands[0].MenuText, "first command");
    EXPECT_EQ(commands[0].State.Bits(), 1);
    EXPECT_TRUE(commands[0].State.Contains(wsEnabled));
    EXPECT_FALSE(commands[0].State.Contains(wsChecked));
    EXPECT_EQ(commands[1].Owner, &PackageB);
    EXPECT_EQ(commands[1].Wizard.get(), second);
    EXPECT_EQ(commands[1].MenuText, "second command");
    EXPECT_EQ(commands[1].State.Bits(), 3);
    EXPECT_EQ(second->RefCount(), 2);  // the registry's and the command's
}

TEST_F(WizardRegistryTest, ReleasesOnlyThatPackagesWizardsNewestFirst) {
    {
        TWizardRegistration a(&PackageA);
        Register(new TCountingWizard("a1", {}));
        Register(new TCountingWizard("a2", {}));
    }
    TCountingWizard* other;
    {
        TWizardRegistration b(&PackageB);
        other = Register(new TCountingWizard("b1", {}));
    }
    Probe().Events.clear();
    EXPECT_EQ(ReleaseWizards(&PackageA), 0);
    EXPECT_EQ(Probe().Events, (std::vector<std::string>{"destroyed a2", "destroyed a1"}));
    EXPECT_EQ(WizardCount(&PackageA), 0);
    EXPECT_EQ(other->RefCount(), 1);
}

TEST_F(WizardRegistryTest, ReportsWizardsThatOutliveTheirRelease) {
    _di_IOTAWizard kept;
    {
        TWizardRegistration a(&PackageA);
        kept = Register(new TCountingWizard("kept", {}));
        Register(new TCountingWizard("gone", {}));
    }
    EXPECT_EQ(ReleaseWizards(&PackageA), 1);
    EXPECT_EQ(static_cast<TCountingWizard*>(kept.get())->RefCount(), 1);
}

}  // namespace
