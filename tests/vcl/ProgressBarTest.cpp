/*
 * Checks how a progress bar keeps its position inside a range whose limits push each other along.
 */
#include <gtest/gtest.h>

#include "vcl/ProgressBar.h"

TEST(ProgressBar, ThePositionStaysBetweenMinAndMaxAndGivesTheFilledFraction) {
    TProgressBar bar(nullptr);
    bar.SetMax(200);
    bar.SetPosition(50);
    EXPECT_DOUBLE_EQ(bar.Fraction(), 0.25);
    bar.SetPosition(500);
    EXPECT_EQ(bar.GetPosition(), 200);
    bar.SetMin(300);
    EXPECT_EQ(bar.GetMax(), 300) << "a Min above Max takes Max along";
    EXPECT_EQ(bar.GetPosition(), 300);
    EXPECT_DOUBLE_EQ(bar.Fraction(), 0.0) << "an empty range is never filled";
    // Max below Min takes Min down to -1, and the position with it.
    bar.SetMax(-1);
    EXPECT_EQ(bar.GetMin(), -1);
    EXPECT_EQ(bar.GetPosition(), -1);
}
