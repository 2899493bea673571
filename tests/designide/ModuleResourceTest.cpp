/*
 * Checks that an address leads to the module holding it and that a resource is looked up in the
 * module asked for. The executable and a loaded package both have a DESCRIPTION, so a mix-up would
 * show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "designide/Packages.h"
#include "tests/designide/PackageFiles.h"
#include "tests/support/Printers.h"

namespace {

// The module of the test executable, which embeds a DESCRIPTION of its own.
HMODULE Executable() { return ModuleOf(reinterpret_cast<const void*>(&Executable)); }

TEST(ModuleResourceTest, ModuleOfNamesTheModuleThatHoldsAnAddress) {
    static const int data = 0;
    EXPECT_NE(Executable(), nullptr);
    EXPECT_EQ(ModuleOf(&data), Executable());
    EXPECT_NE(ModuleOf(reinterpret_cast<const void*>(&LoadPackage)), Executable());
    auto heap = std::make_unique<int>(0);
    EXPECT_EQ(ModuleOf(heap.get()), nullptr);
}

TEST(ModuleResourceTest, EachModuleFindsItsOwnResource) {
    auto own = FindResource(Executable(), "DESCRIPTION");
    ASSERT_TRUE(own);
    EXPECT_EQ(*own, "the executable");

    auto package = LoadPackage(WizardPackagePath);
    EXPECT_NE(package->Module(), Executable());
    // The lower-case name finds the same resource.
    EXPECT_EQ(FindResource(Executable(), "description"), own);
    auto packages = FindResource(package->Module(), "DESCRIPTION");
    ASSERT_TRUE(packages);
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(packages->substr(0, 4), std::string_view("T\0e\0", 4));
    EXPECT_EQ(FindResource("DESCRIPTION")->data(), packages->data());  // by name alone: the newest
    // Kept for the lookup after the unload, when the handle is stale and must find nothing.
    HMODULE module = package->Module();
    UnloadPackage(std::move(package));

    EXPECT_FALSE(FindResource(module, "DESCRIPTION"));
    EXPECT_EQ(FindResource(Executable(), "DESCRIPTION"), own);
}

}  // namespace
