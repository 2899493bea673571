// Idle listeners: heard at every idle moment of the loop, whoever installs
// them, until they are removed (from inside their own call too).
#include <gtest/gtest.h>

#include "tests/support/HeadlessDriver.h"

TEST(IdleListeners, AreHeardAtEveryIdleMomentUntilRemoved) {
    THeadlessDriver driver;
    int steps = 0, idles = 0, once = 0;
    int listener = AddIdleListener([&] { ++idles; });
    int removing = AddIdleListener([&] {
        ++once;
        RemoveIdleListener(removing);
    });
    for (int i = 0; i < 3; ++i) driver.Then([&](THeadlessDriver&) { ++steps; });
    driver.Run();
    RemoveIdleListener(listener);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(idles, 4) << "before every wait for input, the last one too";
    EXPECT_EQ(once, 1);
}
