// Package Quorvane6 as the IDE sees it: loaded from its file, its
// description read, its one menu wizard registered, the command executed
// headless, and everything of it gone before the library closes.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "designide/Packages.h"
#include "designide/WizardRegistry.h"
#include "tests/support/HeadlessDriver.h"

namespace {

const std::string PackagePath = QUORVANE6_PACKAGE;

// RTLD_NOLOAD only asks: it never brings the library in. A handle it returns counts as a use of
// the library, so it is closed again, or the question itself would keep the library mapped.
bool IsInProcess(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

ULONG RefCount(IUnknown* intf) {
    intf->AddRef();
    return intf->Release();
}

TEST(Quorvane6, RegistersOneEnabledMenuWizardThatOpensTheViewerOnApplication) {
    auto package = LoadPackage(PackagePath);
    EXPECT_EQ(package->Description(), "Drelk BCB Quorvane Expert");
    ASSERT_EQ(WizardCount(package.get()), 1);
    auto commands = MenuCommands();
    ASSERT_EQ(commands.size(), 1u);
    IOTAMenuWizard* wizard = commands[0].Wizard;
    EXPECT_EQ(wizard->GetMenuText(), "Drelk Quorvane Expert");
    EXPECT_EQ(wizard->GetState(), TWizardState{wsEnabled});
    EXPECT_EQ(wizard->GetIDString(), "Drelk_QuorvaneExpert_1");
    EXPECT_EQ(wizard->GetName(), "Drelk_QuorvaneExpert");
    // The list goes first, so that the count below is of the IDE's reference alone.
    commands.clear();
    EXPECT_EQ(RefCount(wizard), 1u) << "the IDE holds the only reference";
    EXPECT_EQ(wizard->AddRef(), 2u);
    EXPECT_EQ(wizard->Release(), 1u);

    std::string caption;
    // The second run shows that the command works again after its viewer was closed.
    for (int run = 0; run < 2; ++run) {
        THeadlessDriver driver;
        // Queued before Execute, because the step has to run inside the viewer's modal loop, while
        // Execute has not returned yet.
        driver.Then([&](THeadlessDriver& d) {
            TCustomForm* viewer = d.ActiveForm();
            caption = viewer->GetCaption().str();
            d.Key(VK_ESCAPE);
        });
        wizard->Execute();
        EXPECT_EQ(driver.PendingSteps(), 0) << "the viewer ran its modal loop";
    }
    EXPECT_EQ(caption, "\"TApplication* " + Application->GetName().str() + "\" : Published Properies");

    // The viewer must go while its code is still mapped.
    bool viewerDestroyed = false, mappedWhenDestroyed = false;
    // Has to be in place before the unload. It asks for the mapping at the moment of destruction,
    // since afterwards the library is gone either way. It writes to the two locals above, which
    // outlive it.
    TListenerHandle listener = AddDestructionListener([&](TComponent* component) {
        if (component->GetName() != "PropsView") return;
        viewerDestroyed = true;
        mappedWhenDestroyed = IsInProcess(PackagePath);
    });
    UnloadPackage(std::move(package));
    listener.Reset();
    EXPECT_TRUE(viewerDestroyed);
    EXPECT_TRUE(mappedWhenDestroyed);
    EXPECT_FALSE(IsInProcess(PackagePath));
    EXPECT_TRUE(MenuCommands().empty());
    EXPECT_EQ(Screen->GetFormCount(), 0);
}

TEST(Quorvane6, LoadsAgainAfreshAfterAnUnload) {
    // The second round meets whatever the first left behind, and must again count one wizard.
    for (int round = 0; round < 2; ++round) {
        auto package = LoadPackage(PackagePath);
        EXPECT_EQ(WizardCount(package.get()), 1);
        UnloadPackage(std::move(package));
        EXPECT_FALSE(IsInProcess(PackagePath));
    }
}

}  // namespace
