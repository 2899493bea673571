#include <gtest/gtest.h>

#include <stdexcept>

#include "vclimgui/ScrollBar.h"

namespace vclimgui {
namespace {

const Rect bar{100, 0, 116, 200};  // 168-px track between two 16-px buttons

TEST(ScrollBarLayout, ThumbIsProportionalAndFollowsThePosition) {
    ScrollBarParts top = layoutVerticalScrollBar(bar, 40, 10, 0);
    EXPECT_EQ(top.upButton, (Rect{100, 0, 116, 16}));
    EXPECT_EQ(top.downButton, (Rect{100, 184, 116, 200}));
    EXPECT_EQ(top.track, (Rect{100, 16, 116, 184}));
    EXPECT_EQ(top.thumb, (Rect{100, 16, 116, 58}));  // a quarter of the track

    EXPECT_EQ(layoutVerticalScrollBar(bar, 40, 10, 30).thumb, (Rect{100, 142, 116, 184}));
    EXPECT_EQ(layoutVerticalScrollBar(bar, 40, 10, 999).thumb, (Rect{100, 142, 116, 184}));  // clamped
}

TEST(ScrollBarLayout, HugeRangesKeepAMinimumThumbThatReachesTheEnd) {
    ScrollBarParts end = layoutVerticalScrollBar(bar, 1'000'000'000, 10, 1'000'000'000 - 10);
    EXPECT_EQ(end.thumb.height(), 8);
    EXPECT_EQ(end.thumb.bottom, end.track.bottom);
    EXPECT_EQ(positionForThumbTop(end, end.track.bottom), 1'000'000'000 - 10);
    EXPECT_EQ(positionForThumbTop(end, -5000), 0);
}

TEST(ScrollBarLayout, NothingToScrollOrNoRoomMeansNoThumb) {
    ScrollBarParts all = layoutVerticalScrollBar(bar, 10, 10, 0);
    EXPECT_FALSE(all.enabled());
    EXPECT_TRUE(all.thumb.empty());
    EXPECT_EQ(hitTest(all, 108, 100), ScrollBarPart::None);

    ScrollBarParts shortBar = layoutVerticalScrollBar({0, 0, 16, 20}, 100, 1, 0);
    EXPECT_EQ(shortBar.upButton, (Rect{0, 0, 16, 10}));
    EXPECT_EQ(shortBar.downButton, (Rect{0, 10, 16, 20}));
    EXPECT_TRUE(shortBar.thumb.empty());
}

TEST(ScrollBarLayout, HitTestNamesEachPart) {
    ScrollBarParts p = layoutVerticalScrollBar(bar, 40, 10, 10);  // thumb at 58..100
    EXPECT_EQ(hitTest(p, 108, 5), ScrollBarPart::UpButton);
    EXPECT_EQ(hitTest(p, 108, 195), ScrollBarPart::DownButton);
    EXPECT_EQ(hitTest(p, 108, 30), ScrollBarPart::PageUp);
    EXPECT_EQ(hitTest(p, 108, 80), ScrollBarPart::Thumb);
    EXPECT_EQ(hitTest(p, 108, 150), ScrollBarPart::PageDown);
    EXPECT_EQ(hitTest(p, 99, 80), ScrollBarPart::None);
}

TEST(ScrollBarLayout, RejectsBadRanges) {
    EXPECT_THROW(layoutVerticalScrollBar(bar, -1, 0, 0), std::invalid_argument);
    EXPECT_THROW(layoutVerticalScrollBar(bar, 10, -1, 0), std::invalid_argument);
    EXPECT_THROW(layoutVerticalScrollBar(bar, maxScrollTotal + 1, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace vclimgui
