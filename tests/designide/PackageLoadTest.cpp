/*
 * Loads real test packages and checks what they register, how a bad one is refused and how they
 * leave the process. The packages report to a shared probe, whose mode also selects how a unit or
 * its information misbehaves. Tests compare the probe's event list as a whole, so the order of
 * creation, destruction and library unload counts as much as the events themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "designide/Packages.h"
#include "designide/WizardRegistry.h"
#include "tests/designide/CountingWizard.h"
#include "tests/designide/PackageFiles.h"
#include "tests/support/Printers.h"

namespace {

using Events = std::vector<std::string>;

// Unloading is the exact reverse of loading: the wizard registered last is released first, and the
// library goes after both.
const Events LoadEvents = {"loaded WizardPackage", "created menu wizard", "created plain wizard"};
const Events UnloadEvents = {"destroyed plain wizard", "destroyed menu wizard", "unloaded WizardPackage"};

// The left side is taken by value, so appending to it leaves the shared constants alone.
Events operator+(Events a, const Events& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The count an object's own AddRef and Release report.
ULONG RefCount(IUnknown* intf) {
    intf->AddRef();
    return intf->Release();
}

// Gives the message of the refusal. A package that loads after all is destroyed at once, the test
// is marked failed, and the empty result lets the caller go on.
AnsiString LoadError(const std::string& path) {
    try {
        LoadPackage(path);
    } catch (const EPackageError& e) {
        return e.Message;
    }
    ADD_FAILURE() << path << " loaded";
    return "";
}

class PackageLoadTest : public ::testing::Test {
protected:
    // Clears both the mode and the events, which would otherwise carry over from the test before.
    void SetUp() override { Probe() = {}; }
};

TEST_F(PackageLoadTest, ReadsTheDescriptionAndRegistersTheUnitsWizards) {
    auto package = LoadPackage(WizardPackagePath);
    EXPECT_EQ(package->FileName(), WizardPackagePath);
    EXPECT_EQ(package->Description(), "Test wizards – ünï 𝄞");
    EXPECT_EQ(WizardCount(package.get()), 2);
    auto commands = MenuCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Owner, package.get());
    EXPECT_EQ(commands[0].Label.Package, WizardPackagePath);
    EXPECT_EQ(commands[0].Label.Name, "menu wizard");
    EXPECT_EQ(commands[0].Wizard->GetMenuText(), "menu wizard command");
    EXPECT_EQ(commands[0].Wizard->GetState(), (TWizardState{wsEnabled, wsChecked}));
    EXPECT_EQ(commands[0].Wizard->GetIDString(), "menu wizard_id");
    EXPECT_TRUE(package->Refusals().empty());
    EXPECT_EQ(Probe().Events, LoadEvents);
    // Let go of before the unload, which raises an error while a wizard is still referenced
    // outside the IDE.
    commands.clear();
    UnloadPackage(std::move(package));
}

TEST_F(PackageLoadTest, QueryInterfaceAnswersEachIdentifierWithTheSameObject) {
    static_assert(static_cast<std::uint32_t>(E_NOINTERFACE) == 0x80004002u);
    auto package = LoadPackage(WizardPackagePath);
    _di_IOTAMenuWizard wizard = MenuCommands().at(0).Wizard;
    // The baseline: each successful query must add exactly one to it, and the Release at the end
    // of each pass brings it back.
    const ULONG count = RefCount(wizard.get());
    for (const GUID& iid : {IUnknown::IID, IInterface::IID, IOTANotifier::IID, IOTAWizard::IID, IOTAMenuWizard::IID}) {
        void* found = nullptr;
        EXPECT_EQ(wizard->QueryInterface(iid, &found), S_OK) << GUIDToString(iid).str();
        ASSERT_EQ(found, wizard.get());
        EXPECT_EQ(RefCount(wizard.get()), count + 1);
        static_cast<IOTAMenuWizard*>(found)->Release();
    }
    // Starts out non-null, so that the null expected below can only come from the failed query.
    void* found = &wizard;
    // Differs from the identifier of IUnknown in its last digit alone, so a comparison that stops
    // short would accept it.
    EXPECT_EQ(wizard->QueryInterface(*ParseGUID("{00000000-0000-0000-C000-000000000047}"), &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(RefCount(wizard.get()), count);
    // This reference must go before the unload, or the library would stay in memory.
    wizard.reset();
    UnloadPackage(std::move(package));
}

TEST_F(PackageLoadTest, UnloadReleasesTheWizardsBeforeTheLibraryGoesAndLoadsAgainAfresh) {
    for (int round = 0; round < 2; ++round) {
        auto package = LoadPackage(WizardPackagePath);
        UnloadPackage(std::move(package));
        EXPECT_FALSE(IsInProcess(WizardPackagePath));
        EXPECT_TRUE(MenuCommands().empty());
    }
    // The second load reports its events in full again, so the library was initialised anew rather
    // than found still in the process.
    EXPECT_EQ(Probe().Events, LoadEvents + UnloadEvents + LoadEvents + UnloadEvents);
}

TEST_F(PackageLoadTest, DestroyingThePackageUnloadsItToo) {
    // Destroys the package right here, without a call of UnloadPackage.
    LoadPackage(WizardPackagePath).reset();
    EXPECT_FALSE(IsInProcess(WizardPackagePath));
    EXPECT_EQ(Probe().Events, LoadEvents + UnloadEvents);
}

TEST_F(PackageLoadTest, RefusesAPackageLoadedAlready) {
    auto package = LoadPackage(WizardPackagePath);
    EXPECT_EQ(LoadError(WizardPackagePath), "Package \"" + WizardPackagePath + "\" is loaded already");
    EXPECT_EQ(WizardCount(package.get()), 2);
    UnloadPackage(std::move(package));
}

TEST_F(PackageLoadTest, AFailedRegistrationReleasesWhatWasRegisteredAndClosesTheLibrary) {
    const std::string prefix = "Package \"" + WizardPackagePath + "\": the registration of unit TestFailing ";
    const std::pair<TProbeMode, std::string> table[] = {
        {TProbeMode::RegisterRaisesException, "raised ETestUnitError: no licence"},
        {TProbeMode::RegisterThrowsStdException, "threw a std::exception: out of range"},
        {TProbeMode::RegisterThrowsInt, "threw an exception of unknown type"},
    };
    for (auto& [mode, reason] : table) {
        // Set anew for each row, which also drops the events of the row before.
        Probe() = {mode, {}};
        EXPECT_EQ(LoadError(WizardPackagePath), prefix + reason);
        const Events failingUnit = {"created failing unit's wizard", "destroyed failing unit's wizard"};
        // The failing unit comes after the others and has registered a wizard by the time it
        // fails. That wizard goes first, then the earlier two in reverse, then the library: eight
        // events in all.
        EXPECT_EQ(Probe().Events, LoadEvents + failingUnit + UnloadEvents);
        EXPECT_FALSE(IsInProcess(WizardPackagePath));
        EXPECT_TRUE(MenuCommands().empty());
    }
}

TEST_F(PackageLoadTest, ReportsFilesThatAreNoPackages) {
    TScratchDirectory scratch;
    const std::string text = scratch / "text.so", missing = scratch / "missing.so";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load is tried.
    std::ofstream(text) << "not a shared library\n";
    const std::pair<std::string, std::string> table[] = {
        {missing, "Package \"" + missing + "\" does not exist"},
        {scratch.Path(), "Package \"" + scratch.Path() + "\" is not a file"},
        {NotAPackagePath, "\"" + NotAPackagePath + "\" is not a package: it does not export PackageInfo"},
        {BrokenPackagePath, "Package \"" + BrokenPackagePath + "\" has no DESCRIPTION resource"},
    };
    for (auto& [path, message] : table) {
        EXPECT_EQ(LoadError(path), message);
        // Some of these files are real libraries that the loader can open, so a refusal must close
        // them again.
        EXPECT_FALSE(IsInProcess(path));
    }
    // Only the start is compared, which leaves the wording of the reason after the path open.
    EXPECT_THAT(LoadError(text).str(), ::testing::StartsWith("Package \"" + text + "\" cannot be loaded: " + text));
}

TEST_F(PackageLoadTest, ReportsBrokenPackageInformation) {
    const std::string prefix = "Package \"" + BrokenPackagePath + "\"";
    const std::pair<TProbeMode, std::string> table[] = {
        {TProbeMode::InfoIsNull, " has malformed package information"},
        {TProbeMode::InfoHasNoUnitList, " has malformed package information"},
        {TProbeMode::InfoHasUnnamedUnit, " has malformed package information"},
        {TProbeMode::InfoRaises, ": PackageInfo raised EInvalidOperation: unit table not ready"},
    };
    for (auto& [mode, reason] : table) {
        // Only the mode changes between rows; the events are not looked at here.
        Probe().Mode = mode;
        EXPECT_EQ(LoadError(BrokenPackagePath), prefix + reason);
        EXPECT_FALSE(IsInProcess(BrokenPackagePath));
    }
}

TEST_F(PackageLoadTest, UnloadKeepsALibraryWhoseWizardIsStillHeld) {
    // A copy in a directory of its own, so that the library this test leaves
    // in the process is not one that another test loads.
    TScratchDirectory scratch;
    const std::string copy = scratch / "HeldWizardPackage.so";
    std::filesystem::copy_file(WizardPackagePath, copy, std::filesystem::copy_options::overwrite_existing);
    auto package = LoadPackage(copy);
    // A second reference besides the IDE's, which the unload cannot release.
    _di_IOTAMenuWizard held = MenuCommands().at(0).Wizard;
    try {
        UnloadPackage(std::move(package));
        ADD_FAILURE() << "unloaded";
    } catch (const EPackageError& e) {
        EXPECT_EQ(e.Message, "Package \"" + copy +
                                 "\" stays in memory: 1 of its wizards is still referenced "
                                 "outside the IDE");
    }
    EXPECT_TRUE(IsInProcess(copy));
    // Runs code of the library through the held reference, which works only while the library is
    // mapped.
    EXPECT_EQ(held->GetMenuText(), "menu wizard command");
    held.reset();
    const Events releasedInTurn = {"destroyed plain wizard", "destroyed menu wizard"};
    // The plain wizard went during the unload, the held one only at the reset above. There is no
    // unloaded event, as the library stays.
    EXPECT_EQ(Probe().Events, LoadEvents + releasedInTurn);
}

TEST_F(PackageLoadTest, UnloadReportsALibraryThatStaysInTheProcess) {
    auto package = LoadPackage(WizardPackagePath);
    // Takes a second handle on the library, so that closing the package's own does not unmap it.
    void* otherHandle = dlopen(WizardPackagePath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(otherHandle, nullptr);
    try {
        UnloadPackage(std::move(package));
        ADD_FAILURE() << "unloaded";
    } catch (const EPackageError& e) {
        EXPECT_EQ(e.Message,
                  "Package \"" + WizardPackagePath +
                      "\" stays in memory after it was closed: something else in the process holds on to it");
    }
    // The wizards are gone from the menu even though the unload raised an error.
    EXPECT_TRUE(MenuCommands().empty());
    // With the last handle closed the library leaves, and the events end up the same as for an
    // ordinary unload.
    dlclose(otherHandle);
    EXPECT_FALSE(IsInProcess(WizardPackagePath));
    EXPECT_EQ(Probe().Events, LoadEvents + UnloadEvents);
}

}  // namespace
