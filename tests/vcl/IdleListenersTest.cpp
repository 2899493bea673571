// Idle listeners: heard at every idle moment of the loop, whoever installs
// them, until they are removed (from inside their own call too).
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HeadlessDriver.h"
#include "vcl/ExtCtrls.h"

TEST(IdleListeners, AreHeardAtEveryIdleMomentUntilRemoved) {
    THeadlessDriver driver;
    int steps = 0, idles = 0, once = 0;
    TListenerHandle listener = AddIdleListener([&] { ++idles; });
    TListenerHandle removing;
    removing = AddIdleListener([&] {
        ++once;
        removing.Reset();
    });
    for (int i = 0; i < 3; ++i) driver.Then([&](THeadlessDriver&) { ++steps; });
    driver.Run();
    listener.Reset();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(idles, 4) << "before every wait for input, the last one too";
    EXPECT_EQ(once, 1);
}

TEST(IdleWork, RunsASliceAtEveryIdleMomentAndTheLoopOnlyLooksForInputWhileSomeIsLeft) {
    THeadlessDriver driver;
    TTimer timer(nullptr);
    timer.SetInterval(1000);
    int slices = 0;
    std::vector<int> timeouts;
    TListenerHandle work = AddIdleWork([&](std::int64_t) { return ++slices < 3; });
    for (int i = 0; i < 4; ++i) driver.Then([&](THeadlessDriver& d) { timeouts.push_back(d.LastTimeout()); });
    driver.Run();
    work.Reset();
    EXPECT_EQ(slices, 5) << "its owner removes it; until then it is asked at every idle moment";
    EXPECT_EQ(timeouts, (std::vector<int>{0, 0, 1000, 1000})) << "waiting again once no more was left";
}

// However many jobs there are, an idle moment takes one budget: each slice
// is handed the same deadline, though the one before it took time.
TEST(IdleWork, TheSlicesOfOneIdleMomentShareOneBudget) {
    THeadlessDriver driver;
    std::vector<std::int64_t> slow, quick;
    TListenerHandle first = AddIdleWork([&](std::int64_t deadline) {
        slow.push_back(deadline);
        driver.AdvanceTime(5);
        return slow.size() < 2;
    });
    TListenerHandle second = AddIdleWork([&](std::int64_t deadline) {
        quick.push_back(deadline);
        return quick.size() < 2;
    });
    driver.Then([](THeadlessDriver&) {});
    driver.Run();
    EXPECT_EQ(slow, (std::vector<std::int64_t>{IdleWorkBudget, 5 + IdleWorkBudget}));
    EXPECT_EQ(quick, slow);
}
