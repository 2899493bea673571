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

// Paced work runs when it is due and the loop wakes for it; a budget the
// slices have spent puts it off to the next idle moment.
TEST(PacedIdleWork, RunsWhenDueAndTheLoopWaitsUntilThen) {
    THeadlessDriver driver;
    std::vector<std::int64_t> runs;
    std::vector<int> timeouts;
    TListenerHandle paced = AddPacedIdleWork([&](std::int64_t) {
        runs.push_back(driver.Now());
        return 250;
    });
    int slices = 0;
    TListenerHandle slow;
    const auto step = [&](THeadlessDriver& d) { timeouts.push_back(d.LastTimeout()); };
    driver.Then(step)
        .Then([&](THeadlessDriver& d) {
            step(d);
            d.AdvanceTime(100);
        })
        .Then([&](THeadlessDriver& d) {
            step(d);
            d.AdvanceTime(150);
            // A slice that spends the whole budget: the paced work waits.
            slow = AddIdleWork([&](std::int64_t deadline) {
                if (slices == 2) return false;
                driver.AdvanceTime(static_cast<int>(deadline - driver.Now()));
                return ++slices < 2;
            });
        })
        .Then(step)
        .Then(step)
        .Then(step);
    driver.Run();
    paced.Reset();
    slow.Reset();
    EXPECT_EQ(runs, (std::vector<std::int64_t>{0, 250 + 2 * IdleWorkBudget}));
    EXPECT_EQ(timeouts, (std::vector<int>{250, 250, 150, 0, 0, 250})) << "overdue, it wakes the loop at once";
}
