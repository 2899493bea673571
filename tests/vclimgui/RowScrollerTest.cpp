/*
 * Checks the arithmetic that maps a huge row count and a pixel viewport to a scroll offset counted
 * in whole rows. The helper sets the count and viewport, the tests then scroll by row, page, delta
 * or wheel and compare the resulting top row and half-open visible range. Bad geometry is expected
 * to throw, while an offset that is too large is clamped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "vclimgui/RowScroller.h"

namespace vclimgui {
namespace {

using Range = RowScroller::Range;

RowScroller scroller(std::int64_t rows, int height, int rowHeight) {
    RowScroller s;
    s.setRowCount(rows);
    s.setViewport(height, rowHeight);
    return s;
}

TEST(RowScroller, BottomOfAMillionRowsShowsExactlyTheLastRows) {
    // 160 / 16 gives ten rows a page, so the largest top row is 1,000,000 - 10 = 999,990.
    RowScroller s = scroller(1'000'000, 160, 16);
    s.scrollTo(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.topRow(), 999'990);
    EXPECT_EQ(s.visibleRows(), (Range{999'990, 1'000'000}));
    EXPECT_EQ(s.rowAt(159), 999'999);
    EXPECT_EQ(s.rowAt(160), std::nullopt);
}

TEST(RowScroller, PartlyVisibleRowCountsAsVisibleButNotForPaging) {
    // 170 / 16 leaves ten whole rows and 10 pixels, in which an eleventh row shows in part.
    RowScroller s = scroller(1'000'000, 170, 16);
    EXPECT_EQ(s.pageRows(), 10);
    EXPECT_EQ(s.visibleRows(), (Range{0, 11}));
    s.scrollTo(s.maxTopRow());
    EXPECT_EQ(s.visibleRows(), (Range{999'990, 1'000'000}));
}

TEST(RowScroller, ScrollIntoViewMovesAsLittleAsNeeded) {
    RowScroller s = scroller(1'000'000, 160, 16);
    // From the top, the row lands on the last line of the page: 500,000 - 10 + 1 = 499,991.
    s.scrollIntoView(500'000);
    EXPECT_EQ(s.topRow(), 499'991);  // the row is the bottom one
    s.scrollIntoView(499'995);
    EXPECT_EQ(s.topRow(), 499'991);  // already visible: no move
    s.scrollIntoView(12);
    EXPECT_EQ(s.topRow(), 12);  // above: it becomes the top one
    s.scrollIntoView(999'999);
    EXPECT_EQ(s.visibleRows(), (Range{999'990, 1'000'000}));
    EXPECT_THROW(s.scrollIntoView(1'000'000), std::out_of_range);
    EXPECT_THROW(s.scrollIntoView(-1), std::out_of_range);
}

TEST(RowScroller, PagingAndLargeDeltasStayInRange) {
    RowScroller s = scroller(100, 160, 16);
    s.pageDown();
    EXPECT_EQ(s.topRow(), 10);
    s.pageUp();
    s.pageUp();
    EXPECT_EQ(s.topRow(), 0);
    // The deltas are the extremes of the type, so the result must clamp to 0..90 and not wrap
    // round.
    s.scrollBy(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.topRow(), 90);
    s.scrollBy(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(s.topRow(), 0);
}

TEST(RowScroller, WheelMovesThreeRowsANotchAndAddsUpFractions) {
    RowScroller s = scroller(1000, 160, 16);
    s.scrollTo(100);
    s.wheel(-1.0f);
    EXPECT_EQ(s.topRow(), 103);
    s.wheel(1.0f);
    EXPECT_EQ(s.topRow(), 100);
    s.wheel(0.2f);
    // One turn of 0.2 is 0.6 of a row; only the sum of 1.2 moves the offset, by one whole row.
    s.wheel(0.2f);
    EXPECT_EQ(s.topRow(), 99);  // 0.6 + 0.6 rows
    s.wheel(std::nanf(""));
    s.wheel(-std::numeric_limits<float>::infinity());
    s.wheel(-1e30f);
    EXPECT_EQ(s.topRow(), s.maxTopRow());
}

TEST(RowScroller, ShrinkingKeepsTheOffsetValid) {
    RowScroller s = scroller(1000, 160, 16);
    s.scrollTo(900);
    s.setRowCount(50);
    EXPECT_EQ(s.topRow(), 40);
    s.setViewport(1000, 16);  // everything fits
    EXPECT_EQ(s.topRow(), 0);
    s.setRowCount(0);
    EXPECT_EQ(s.visibleRows(), (Range{0, 0}));
    EXPECT_EQ(s.rowAt(0), std::nullopt);
}

TEST(RowScroller, ALayoutOfCountAndHeightTogetherKeepsTheOffsetAtTheEnd) {
    RowScroller s = scroller(100, 160, 16);  // ten rows a page
    s.scrollTo(s.maxTopRow());
    // Fewer rows, and a bar across took a row's height: the last row still
    // shows, where the count clamped against the old page would hide it.
    s.setLayout(95, 144, 16);
    // 144 / 16 is nine rows, so the end is 95 - 9 = 86; clamping against ten rows first would give
    // 85 and hide row 94.
    EXPECT_EQ(s.topRow(), 86);
    EXPECT_EQ(s.visibleRows().end, 95);
    EXPECT_THROW(s.setLayout(-1, 144, 16), std::invalid_argument);
    EXPECT_THROW(s.setLayout(100, 144, 0), std::invalid_argument);
    EXPECT_EQ(s.topRow(), 86) << "a refused layout changes nothing";
}

TEST(RowScroller, RejectsBadGeometry) {
    RowScroller s;
    EXPECT_THROW(s.setRowCount(-1), std::invalid_argument);
    EXPECT_THROW(s.setRowCount(std::numeric_limits<std::int64_t>::max()), std::invalid_argument);
    EXPECT_THROW(s.setViewport(100, 0), std::invalid_argument);
    EXPECT_THROW(s.setViewport(-1, 16), std::invalid_argument);
}

}  // namespace
}  // namespace vclimgui
