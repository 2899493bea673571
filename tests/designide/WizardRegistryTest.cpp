/*
 * Tests the registry that files wizards under the package being registered and gives them up again
 * when that package is released. A TWizardRegistration in scope names the current package by an
 * address and a file name, RegisterPackageWizard files or refuses a wizard under it, and
 * ReleaseWizards later drops what that address owns. The registry outlives each registration scope
 * and is shared by the tests, so the fixture empties it after each one. Results are read from
 * reference counts, refusal texts and the probe's event list.
 */
#include <gtest/gtest.h>

#include <utility>

#include "designide/WizardRegistry.h"
#include "rtl/SysUtils.h"
#include "tests/designide/CountingWizard.h"
#include "tests/support/Printers.h"
#include "tests/support/RaisingWizard.h"

namespace {

// Stand-ins for two packages.
char PackageA, PackageB;

class WizardRegistryTest : public ::testing::Test {
protected:
    // The probe is shared by the tests too, so events left by an earlier one would spoil the exact
    // comparisons of Events.
    void SetUp() override { Probe() = {}; }
    // Several tests have released a package themselves by now, so releasing one that has no
    // wizards left must do no harm.
    void TearDown() override {
        ReleaseWizards(&PackageA);
        ReleaseWizards(&PackageB);
    }
    // Registers as a unit's Register does: through a local holder.
    template <class Wizard>
    Wizard* Register(Wizard* wizard) {
        // The holder's reference ends on return. The returned pointer is therefore good only if
        // the registry took a reference of its own; a refused wizard is already destroyed, and its
        // pointer must not be used.
        _di_IOTAWizard held(wizard);
        RegisterPackageWizard(held);
        return wizard;
    }
};

TEST_F(WizardRegistryTest, KeepsOneReferenceOfItsOwn) {
    TWizardRegistration registration(&PackageA, "a.so");
    auto* wizard = new TCountingMenuWizard("w", {});
    {
        _di_IOTAWizard held(wizard);
        RegisterPackageWizard(held);
        // One reference is the local holder's and one the registry's; the block's end takes the
        // first away and leaves 1.
        EXPECT_EQ(wizard->RefCount(), 2);
    }
    EXPECT_EQ(wizard->RefCount(), 1);
    EXPECT_EQ(WizardCount(&PackageA), 1);
}

TEST_F(WizardRegistryTest, RefusesAnEmptyHolderAndRegistrationOutsideAPackage) {
    // Made before any registration is open, so the first attempt fails for want of a package and
    // the second, below, for want of a wizard.
    _di_IOTAWizard wizard(new TCountingWizard("stray", {}));
    EXPECT_THROW(RegisterPackageWizard(wizard), EInvalidOperation);
    TWizardRegistration registration(&PackageA, "a.so");
    EXPECT_THROW(RegisterPackageWizard(nullptr), EInvalidOperation);
    EXPECT_EQ(WizardCount(&PackageA), 0);
    EXPECT_EQ(static_cast<TCountingWizard*>(wizard.get())->RefCount(), 1);
}

TEST_F(WizardRegistryTest, FilesWizardsUnderTheInnermostRegistration) {
    {
        TWizardRegistration a(&PackageA, "a.so");
        Register(new TCountingWizard("a1", {}));
        {
            TWizardRegistration b(&PackageB, "b.so");
            Register(new TCountingWizard("b1", {}));
        }
        // The inner scope has closed, so the outer package is current again: a1 and a2 make 2 for
        // PackageA, b1 makes 1 for PackageB.
        Register(new TCountingWizard("a2", {}));
    }
    EXPECT_EQ(WizardCount(&PackageA), 2);
    EXPECT_EQ(WizardCount(&PackageB), 1);
    EXPECT_THROW(Register(new TCountingWizard("after", {})), EInvalidOperation);
}

TEST_F(WizardRegistryTest, ListsTheMenuWizardsWithTheirPackageAndName) {
    // Checked at compile time: the state set must come back as a single byte. declval stands in
    // for a wizard, as sizeof never runs the call.
    static_assert(sizeof(std::declval<IOTAWizard&>().GetState()) == 1);
    TCountingMenuWizard* first;
    {
        TWizardRegistration a(&PackageA, "a.so");
        first = Register(new TCountingMenuWizard("first", {wsEnabled}));
        Register(new TCountingWizard("not a menu wizard", {wsEnabled}));
    }
    TCountingMenuWizard* second;
    {
        TWizardRegistration b(&PackageB, "b.so");
        second = Register(new TCountingMenuWizard("second", {wsEnabled, wsChecked}));
    }
    auto commands = MenuCommands();
    // An assertion rather than an expectation, since the lines below index both entries. Three
    // wizards were registered, but the plain one gives no command.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].Owner, &PackageA);
    EXPECT_EQ(commands[0].Label.Package, "a.so");
    EXPECT_EQ(commands[0].Label.Name, "first");
    EXPECT_EQ(commands[0].Wizard, first);
    EXPECT_EQ(commands[0].Wizard->GetMenuText(), "first command");
    EXPECT_EQ(commands[1].Owner, &PackageB);
    EXPECT_EQ(commands[1].Label.Package, "b.so");
    EXPECT_EQ(commands[1].Wizard, second);
    // Both states set: 1 for wsEnabled plus 2 for wsChecked.
    EXPECT_EQ(commands[1].Wizard->GetState().Bits(), 3);
    EXPECT_EQ(second->RefCount(), 1) << "the registry's only: a command holds none";
}

// A wizard registered twice, or a copy of a package registering the same
// IDs: the IDE takes the first, refuses the others with the reason, and
// takes no reference to them, so the package unloads whole.
TEST_F(WizardRegistryTest, RefusesAWizardWhoseIdIsRegisteredAlready) {
    auto* twice = new TCountingMenuWizard("twice", {wsEnabled});
    {
        TWizardRegistration a(&PackageA, "a.so");
        _di_IOTAWizard held(twice);
        RegisterPackageWizard(held);
        RegisterPackageWizard(held);
        EXPECT_EQ(a.Refusals(), (std::vector<AnsiString>{"Package \"a.so\": the ID \"twice_id\" of wizard \"twice\" "
                                                         "is registered already by package \"a.so\"; the wizard is "
                                                         "refused"}));
    }
    {
        TWizardRegistration b(&PackageB, "copy of a.so");
        // A new object with the same name, so it is the ID that is compared and not the pointer.
        // Once refused, it dies with its holder inside Register.
        Register(new TCountingMenuWizard("twice", {wsEnabled}));
        EXPECT_EQ(b.Refusals(), (std::vector<AnsiString>{"Package \"copy of a.so\": the ID \"twice_id\" of wizard "
                                                         "\"twice\" is registered already by package \"a.so\"; the "
                                                         "wizard is refused"}));
    }
    EXPECT_EQ(WizardCount(&PackageA), 1);
    EXPECT_EQ(WizardCount(&PackageB), 0);
    EXPECT_EQ(MenuCommands().size(), 1u);
    EXPECT_EQ(twice->RefCount(), 1);
    // The refused copy has already logged its own "destroyed twice"; without this the list would
    // not show the release alone.
    Probe().Events.clear();
    TWizardRelease release = ReleaseWizards(&PackageA);
    EXPECT_TRUE(release.Complete()) << release.StillReferenced;
    EXPECT_EQ(Probe().Events, (std::vector<std::string>{"destroyed twice"}));
}

// Every call the registry makes on a wizard, with every kind of throwable:
// the wizard is refused (or, for Release, its failure told) and the
// registration of the others goes on.
TEST_F(WizardRegistryTest, AWizardWhoseCallFailsIsRefusedWithThePackageTheCallAndTheReason) {
    struct TCase {
        TWizardCall Call;
        const char* Who;
    };
    // Who is how the message can refer to the wizard: until GetName has succeeded there is no name
    // to quote.
    const TCase cases[] = {{TWizardCall::GetIDString, "a wizard"},
                           {TWizardCall::GetName, "a wizard"},
                           {TWizardCall::QueryInterface, "wizard \"w\""},
                           {TWizardCall::AddRef, "wizard \"w\""}};
    const std::pair<TThrowable, std::string> throwables[] = {
        {TThrowable::Exception, "raised EInvalidOperation: CALL fails"},
        {TThrowable::StdException, "threw a std::exception: CALL fails"},
        {TThrowable::NoException, "threw an exception of unknown type"}};
    for (const TCase& c : cases) {
        for (const auto& [throwable, what] : throwables) {
            std::string call = CallName(c.Call);
            SCOPED_TRACE(call + " " + what);
            TWizardRegistration a(&PackageA, "a.so");
            Register(new TRaisingWizard("w", c.Call, throwable));
            std::string reason = what;
            // CALL is replaced by the name of the failing call, so GetName gives "raised
            // EInvalidOperation: GetName fails". The third text has no CALL and stays as it is.
            if (auto at = reason.find("CALL"); at != std::string::npos) reason.replace(at, 4, call);
            EXPECT_EQ(a.Refusals(), (std::vector<AnsiString>{AnsiString("Package \"a.so\": " + call + " of " + c.Who +
                                                                        " " + reason + "; the wizard is refused")}));
            EXPECT_EQ(WizardCount(&PackageA), 0);
            Register(new TCountingMenuWizard("after", {}));
            EXPECT_EQ(WizardCount(&PackageA), 1);
            // Each round registers "after" again, so the last one must go first or its ID would be
            // refused as a duplicate.
            ReleaseWizards(&PackageA);
        }
    }
}

TEST_F(WizardRegistryTest, AReleaseThatFailsIsToldAndNotCountedAsGone) {
    {
        TWizardRegistration a(&PackageA, "a.so");
        Register(new TCountingWizard("first", {}));
        // Placed between two working wizards, so the release must carry on past the failure to
        // reach "first".
        Register(new TRaisingWizard("w", TWizardCall::Release, TThrowable::NoException));
        Register(new TCountingWizard("last", {}));
    }
    Probe().Events.clear();
    TWizardRelease release = ReleaseWizards(&PackageA);
    EXPECT_FALSE(release.Complete());
    // A failed Release is reported in Failures alone, which is enough to make Complete false; it
    // does not count as a surviving reference.
    EXPECT_EQ(release.StillReferenced, 0);
    EXPECT_EQ(release.Failures,
              (std::vector<AnsiString>{"Release of wizard \"w\" threw an exception of unknown type"}));
    EXPECT_EQ(Probe().Events, (std::vector<std::string>{"destroyed last", "destroyed first"})) << "the others go";
    EXPECT_EQ(WizardCount(&PackageA), 0);
}

TEST_F(WizardRegistryTest, ReleasesOnlyThatPackagesWizardsNewestFirst) {
    {
        TWizardRegistration a(&PackageA, "a.so");
        Register(new TCountingWizard("a1", {}));
        Register(new TCountingWizard("a2", {}));
    }
    TCountingWizard* other;
    {
        TWizardRegistration b(&PackageB, "b.so");
        other = Register(new TCountingWizard("b1", {}));
    }
    Probe().Events.clear();
    EXPECT_TRUE(ReleaseWizards(&PackageA).Complete());
    // The reverse of the order of registration.
    EXPECT_EQ(Probe().Events, (std::vector<std::string>{"destroyed a2", "destroyed a1"}));
    EXPECT_EQ(WizardCount(&PackageA), 0);
    EXPECT_EQ(other->RefCount(), 1);
}

TEST_F(WizardRegistryTest, ReportsWizardsThatOutliveTheirRelease) {
    _di_IOTAWizard kept;
    {
        TWizardRegistration a(&PackageA, "a.so");
        // Register's own holder is gone by the time kept is assigned; the registry's reference
        // keeps the wizard alive in between.
        kept = Register(new TCountingWizard("kept", {}));
        Register(new TCountingWizard("gone", {}));
    }
    TWizardRelease release = ReleaseWizards(&PackageA);
    EXPECT_EQ(release.StillReferenced, 1);
    EXPECT_TRUE(release.Failures.empty());
    // The registry has let go although the wizard lives on, so the one reference left is kept's.
    EXPECT_EQ(static_cast<TCountingWizard*>(kept.get())->RefCount(), 1);
}

}  // namespace
