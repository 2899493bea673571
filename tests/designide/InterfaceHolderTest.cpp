/*
 * Follows reference counts through the interface holders. The wizards start with no reference, so
 * the first holder brings the count to 1 and the last one to let go destroys the object. The tests
 * read the count from the wizard itself and learn of its destruction from the shared probe, since
 * a destroyed wizard can no longer be asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "rtl/SysUtils.h"
#include "tests/designide/CountingWizard.h"

namespace {

class InterfaceHolderTest : public ::testing::Test {
protected:
    void SetUp() override { Probe() = {}; }
    // Exactly one event must be there, so a wizard destroyed twice fails as well.
    bool Destroyed(const char* name) const {
        return std::ranges::count(Probe().Events, std::string("destroyed ") + name) == 1;
    }
};

TEST_F(InterfaceHolderTest, CountsEveryStep) {
    auto* wizard = new TCountingMenuWizard("w", {});
    {
        _di_IOTAWizard held(wizard);
        EXPECT_EQ(wizard->RefCount(), 1);
        _di_IOTAWizard copy(held);
        EXPECT_EQ(wizard->RefCount(), 2);
        // Moving hands the reference over: the count stays at 2 and the source is left empty.
        _di_IOTAWizard moved(std::move(copy));
        EXPECT_EQ(wizard->RefCount(), 2);
        EXPECT_FALSE(copy);
        copy = moved;
        EXPECT_EQ(wizard->RefCount(), 3);
        // Three holders share the wizard before this line; copy drops its old reference and takes
        // over that of moved, which leaves 2.
        copy = std::move(moved);  // gives up the reference copy held before
        EXPECT_EQ(wizard->RefCount(), 2);
        copy = copy;
        EXPECT_EQ(wizard->RefCount(), 2);
        copy = static_cast<IOTAWizard*>(wizard);
        EXPECT_EQ(wizard->RefCount(), 2);
        // The temporary menu holder is gone by the end of the statement, so just the reference of
        // widened is added: 2 becomes 3.
        _di_IOTAWizard widened = _di_IOTAMenuWizard(wizard);
        EXPECT_EQ(wizard->RefCount(), 3);
        widened.reset();
        copy = nullptr;
        EXPECT_EQ(wizard->RefCount(), 1);
        EXPECT_EQ(held.get(), wizard);
    }
    EXPECT_TRUE(Destroyed("w"));
}

TEST_F(InterfaceHolderTest, ReassigningReleasesTheOldObject) {
    _di_IOTAWizard held(new TCountingWizard("old", {}));
    auto* next = new TCountingWizard("new", {});
    held = next;
    EXPECT_TRUE(Destroyed("old"));
    EXPECT_EQ(next->RefCount(), 1);
}

// QueryInterface has already added the reference for its caller. If the holder added another, the
// count would be 3 here and would stay at 2 after the reset.
TEST_F(InterfaceHolderTest, SupportsKeepsTheReferenceQueryInterfaceAdded) {
    auto* wizard = new TCountingMenuWizard("menu", {});
    _di_IOTAWizard held(wizard);
    _di_IOTAMenuWizard menu;
    ASSERT_TRUE(held.Supports(menu));
    EXPECT_EQ(menu.get(), wizard);
    EXPECT_EQ(wizard->RefCount(), 2);
    menu.reset();
    EXPECT_EQ(wizard->RefCount(), 1);
}

// A failed query must not leave the earlier wizard in the target, where it could be mistaken for
// the answer. An empty source also answers false.
TEST_F(InterfaceHolderTest, SupportsEmptiesTheTargetWhenTheInterfaceIsMissing) {
    _di_IOTAMenuWizard menu(new TCountingMenuWizard("previous", {}));
    auto* plain = new TCountingWizard("plain", {});
    _di_IOTAWizard held(plain);
    EXPECT_FALSE(held.Supports(menu));
    EXPECT_FALSE(menu);
    EXPECT_TRUE(Destroyed("previous"));
    EXPECT_EQ(plain->RefCount(), 1);
    EXPECT_FALSE(_di_IOTAWizard().Supports(menu));
}

TEST_F(InterfaceHolderTest, CallingThroughAnEmptyHolderRaises) {
    _di_IOTAWizard empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty->Execute(), EInvalidOperation);
}

}  // namespace
