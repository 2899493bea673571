// Package Quorvane6 loaded and removed again a thousand times in one
// process, its viewer opened and closed in every tenth round: nothing stays
// behind, on the heap, among the mappings, among the wizards or on the
// screen (and, under AddressSanitizer, nothing for its leak detection at
// exit).
#include <gtest/gtest.h>

#include <iostream>

#include "designide/Packages.h"
#include "designide/WizardRegistry.h"
#include "tests/Quorvane6/ProcessFootprint.h"
#include "tests/support/HeadlessDriver.h"

namespace {

const std::string PackagePath = QUORVANE6_PACKAGE;

// With `open`, the viewer is opened and closed again in between.
void LoadAndUnload(bool open) {
    auto package = LoadPackage(PackagePath);
    auto commands = MenuCommands();
    ASSERT_EQ(commands.size(), 1u);
    if (open) {
        THeadlessDriver driver;
        driver.Then([](THeadlessDriver& d) { d.Key(VK_ESCAPE); });
        commands[0].Wizard->Execute();
    }
    commands.clear();
    UnloadPackage(std::move(package));
}

TEST(Quorvane6LoadUnload, AThousandRoundsLeaveNothingBehind) {
    // The first rounds make what lives as long as the process: the
    // platform's classes published, the loader's own tables.
    for (int round = 0; round < 3; ++round) LoadAndUnload(true);
    TProcessFootprint before = CurrentFootprint();
    for (int round = 0; round < 1000; ++round) {
        LoadAndUnload(round % 10 == 0);
        if (HasFatalFailure()) return;
    }
    TProcessFootprint after = CurrentFootprint();
    if (FootprintIsExact()) {
        EXPECT_EQ(after.HeapBytes, before.HeapBytes) << "bytes left on the heap";
        EXPECT_EQ(after.Mappings, before.Mappings);
    } else {
        // Leak detection at exit looks for what is left instead.
        std::cout << "The footprints are not compared: they are not exact here (see ProcessFootprint.h)\n";
    }
    EXPECT_TRUE(MenuCommands().empty());
    EXPECT_EQ(Screen->GetFormCount(), 0);
}

}  // namespace
