/*
 * Checks the geometry of a scroll bar as pure functions. A bar rectangle, total, page and position
 * are laid out into parts, and those parts then serve to name what lies under a point or to turn a
 * thumb coordinate back into a position. Nothing is kept between calls, so each test builds its
 * own layout.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "vclimgui/ScrollBar.h"

namespace vclimgui {
namespace {

const Rect bar{100, 0, 116, 200};  // 168-px track between two 16-px buttons

TEST(ScrollBarLayout, ThumbIsProportionalAndFollowsThePosition) {
    ScrollBarParts top = layoutScrollBar(bar, ScrollAxis::Vertical, 40, 10, 0);
    EXPECT_EQ(top.upButton, (Rect{100, 0, 116, 16}));
    EXPECT_EQ(top.downButton, (Rect{100, 184, 116, 200}));
    EXPECT_EQ(top.track, (Rect{100, 16, 116, 184}));
    // The thumb takes 168 * 10 / 40 = 42 pixels, from 16 to 58.
    EXPECT_EQ(top.thumb, (Rect{100, 16, 116, 58}));  // a quarter of the track

    // Position 30 is the last one, 40 - 10, so the thumb has used up its travel of 168 - 42 = 126
    // pixels and starts at 16 + 126 = 142.
    EXPECT_EQ(layoutScrollBar(bar, ScrollAxis::Vertical, 40, 10, 30).thumb, (Rect{100, 142, 116, 184}));
    EXPECT_EQ(layoutScrollBar(bar, ScrollAxis::Vertical, 40, 10, 999).thumb, (Rect{100, 142, 116, 184}));  // clamped
}

TEST(ScrollBarLayout, HugeRangesKeepAMinimumThumbThatReachesTheEnd) {
    ScrollBarParts end = layoutScrollBar(bar, ScrollAxis::Vertical, 1'000'000'000, 10, 1'000'000'000 - 10);
    // In proportion the thumb would be far below one pixel; it stays 8 high, and the position is
    // mapped over the travel that is left.
    EXPECT_EQ(end.thumb.height(), 8);
    EXPECT_EQ(end.thumb.bottom, end.track.bottom);
    EXPECT_EQ(positionForThumb(end, end.track.bottom), 1'000'000'000 - 10);
    EXPECT_EQ(positionForThumb(end, -5000), 0);
}

TEST(ScrollBarLayout, NothingToScrollOrNoRoomMeansNoThumb) {
    ScrollBarParts all = layoutScrollBar(bar, ScrollAxis::Vertical, 10, 10, 0);
    EXPECT_FALSE(all.enabled());
    EXPECT_TRUE(all.thumb.empty());
    // The point lies on the track, which answers to no click when the page holds the whole range.
    EXPECT_EQ(hitTest(all, 108, 100), ScrollBarPart::None);

    // Twenty pixels cannot hold two 16-pixel buttons, so they share the length, ten each, and
    // leave no track.
    ScrollBarParts shortBar = layoutScrollBar({0, 0, 16, 20}, ScrollAxis::Vertical, 100, 1, 0);
    EXPECT_EQ(shortBar.upButton, (Rect{0, 0, 16, 10}));
    EXPECT_EQ(shortBar.downButton, (Rect{0, 10, 16, 20}));
    EXPECT_TRUE(shortBar.thumb.empty());
}

TEST(ScrollBarLayout, HitTestNamesEachPart) {
    ScrollBarParts p = layoutScrollBar(bar, ScrollAxis::Vertical, 40, 10, 10);  // thumb at 58..100
    EXPECT_EQ(hitTest(p, 108, 5), ScrollBarPart::UpButton);
    EXPECT_EQ(hitTest(p, 108, 195), ScrollBarPart::DownButton);
    EXPECT_EQ(hitTest(p, 108, 30), ScrollBarPart::PageUp);
    EXPECT_EQ(hitTest(p, 108, 80), ScrollBarPart::Thumb);
    EXPECT_EQ(hitTest(p, 108, 150), ScrollBarPart::PageDown);
    EXPECT_EQ(hitTest(p, 99, 80), ScrollBarPart::None);
}

TEST(ScrollBarLayout, AHorizontalBarLaysOutAndHitTestsAlongItsWidth) {
    const Rect across{0, 100, 200, 116};
    ScrollBarParts p = layoutScrollBar(across, ScrollAxis::Horizontal, 40, 10, 10);
    EXPECT_EQ(p.upButton, (Rect{0, 100, 16, 116}));
    EXPECT_EQ(p.downButton, (Rect{184, 100, 200, 116}));
    EXPECT_EQ(p.thumb, (Rect{58, 100, 100, 116}));
    EXPECT_EQ(hitTest(p, 30, 108), ScrollBarPart::PageUp);
    EXPECT_EQ(hitTest(p, 80, 108), ScrollBarPart::Thumb);
    EXPECT_EQ(hitTest(p, 150, 108), ScrollBarPart::PageDown);
    // The coordinate is the thumb's leading edge: (142 - 16) / 126 of the 30 positions is 30.
    EXPECT_EQ(positionForThumb(p, 142), 30);
}

TEST(ScrollBarLayout, RejectsBadRanges) {
    EXPECT_THROW(layoutScrollBar(bar, ScrollAxis::Vertical, -1, 0, 0), std::invalid_argument);
    EXPECT_THROW(layoutScrollBar(bar, ScrollAxis::Vertical, 10, -1, 0), std::invalid_argument);
    EXPECT_THROW(layoutScrollBar(bar, ScrollAxis::Vertical, maxScrollTotal + 1, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace vclimgui
