/*
 * Checks a scrolling view that paints only the rows in sight, whatever their number. Each
 * simulated frame lays the view out, then draws it with a mouse and key input made up by the test,
 * and records the rows handed to the paint callback. The view keeps its offset and any held mouse
 * button between frames, so a press, hold or drag is a sequence of frames. Scrolling straight
 * through the scroller needs a layout first, since the limits come from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/PixelDraw.h"
#include "vclimgui/VirtualScrollView.h"

namespace vclimgui {
namespace {

using testing::px;
using testing::RenderHarness;

constexpr int rowHeight = 16;
const Rect bounds{10, 10, 190, 170};  // ten rows high

struct PaintedRow {
    std::int64_t row;
    Rect rect;
};

class ScrollView : public ::testing::Test {
protected:
    // One frame of the view with the given input; records the rows painted.
    Image frame(const ScrollViewInput& input = {}, std::int64_t rows = 1'000'000, int contentWidth = 0) {
        // Only the rows of the latest frame are kept, so a test reads them before it draws again.
        painted.clear();
        return harness.render([&](ImDrawList& dl) {
            view.layout(bounds, rows, rowHeight, 0, VirtualScrollView::Bar::AsNeeded, contentWidth);
            view.draw(dl, input, harness.desktop().dither(), [&](std::int64_t row, const Rect& r) {
                painted.push_back({row, r});
                fillRect(dl, r, row % 2 ? palette::window : palette::highlight);
            });
        });
    }

    static ScrollViewInput mouseAt(int x, int y, bool pressed, double time = 0.0) {
        ScrollViewInput in;
        // False once the mouse leaves the view, which lets a test drag beyond its edges.
        in.hovered = bounds.contains(x, y);
        in.mouseX = x;
        in.mouseY = y;
        in.mousePressed = pressed;
        // The button counts as held in all of these inputs; pressed marks just the frame in which
        // it went down. A release is a frame with the default input.
        in.mouseDown = true;
        in.time = time;
        return in;
    }

    RenderHarness harness{200, 180};
    VirtualScrollView view;
    std::vector<PaintedRow> painted;
};

TEST_F(ScrollView, LastRowsOfAMillionArePaintedExactlyAtTheBottom) {
    // This frame tells the scroller the row count and height; before it, maxTopRow would not know
    // the million rows.
    frame();
    view.scroller().scrollTo(view.scroller().maxTopRow());
    Image image = frame();
    ASSERT_EQ(painted.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(painted[i].row, 999'990 + i);
        // Rows end at 174, because the scroll bar takes the last 16 of the 180 pixels.
        EXPECT_EQ(painted[i].rect, (Rect{10, 10 + i * rowHeight, 174, 26 + i * rowHeight}));
    }
    EXPECT_EQ(image.pixel(100, 169), px(palette::window));  // row 999,999 is odd
    EXPECT_EQ(image.pixel(100, 153), px(palette::highlight));
    // The scroll bar's minimum-size thumb sits at the bottom of its track.
    EXPECT_EQ(image.pixel(180, 146), px(palette::buttonHighlight));
    EXPECT_EQ(image.pixel(180, 150), px(palette::buttonFace));
    EXPECT_EQ(image.pixel(180, 153), px(palette::buttonDarkShadow));
}

TEST_F(ScrollView, OnlyRowsThatShowArePainted) {
    frame();
    view.scroller().scrollTo(500'000);
    frame();
    ASSERT_EQ(painted.size(), 10u);
    EXPECT_EQ(painted.front().row, 500'000);
    EXPECT_EQ(painted.back().row, 500'009);

    frame({}, 3);  // fewer rows than room: no scroll bar, rows span the width
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_FALSE(view.hasScrollBar());
    // The old offset of 500,000 is gone too: the third row sits at 10 + 2 * 16 = 42.
    EXPECT_EQ(painted[2].rect, (Rect{10, 42, 190, 58}));
}

TEST_F(ScrollView, ColumnHeaderSitsAboveTheRowsBesideAFullHeightScrollBar) {
    view.layout(bounds, 1000, rowHeight, 18);
    EXPECT_EQ(view.headerArea(), (Rect{10, 10, 174, 28}));
    EXPECT_EQ(view.rowArea(), (Rect{10, 28, 174, 170}));
    // 160 - 18 leaves 142 pixels, that is eight whole rows and 14 pixels of a ninth.
    EXPECT_EQ(view.scroller().pageRows(), 8);
    EXPECT_EQ(view.rowAt(20, 27), std::nullopt);
    EXPECT_EQ(view.rowAt(20, 28), 0);
    view.scroller().scrollTo(view.scroller().maxTopRow());
    // At the end the last row must show in full, with the page counted below the header and not
    // over the whole view.
    EXPECT_EQ(view.scroller().visibleRows().end, 1000);

    view.layout(bounds, 1000, rowHeight, 500);  // a header taller than the view leaves no rows
    EXPECT_TRUE(view.rowArea().empty());
}

TEST_F(ScrollView, RowsWiderThanTheViewGetABarAcrossAndScrollAcross) {
    view.layout(bounds, 3, rowHeight, 0, VirtualScrollView::Bar::AsNeeded, 400);
    EXPECT_FALSE(view.hasScrollBar());
    EXPECT_TRUE(view.hasScrollBarAcross());
    // The bar across takes 16 pixels off the bottom, 170 to 154, and three rows still fit above
    // it.
    EXPECT_EQ(view.rowArea(), (Rect{10, 10, 190, 154}));
    // Ten rows fit the view, but not beside the bar across.
    view.layout(bounds, 10, rowHeight, 0, VirtualScrollView::Bar::AsNeeded, 400);
    // Ten rows need 160 pixels and only 144 remain, so one bar brings on the other, which in turn
    // narrows the rows to 164.
    EXPECT_TRUE(view.hasScrollBar());
    EXPECT_EQ(view.rowArea(), (Rect{10, 10, 174, 154}));
    EXPECT_TRUE(view.onScrollBars(180, 160)) << "the corner between the bars";
    EXPECT_FALSE(view.onScrollBars(100, 100));

    // The bar across ends at 174 where the corner begins, so its right button spans 158 to 174 and
    // x = 166 hits it.
    frame(mouseAt(182 - 16, 162, true), 10, 400);  // the right arrow, left of the corner
    EXPECT_EQ(view.scrollX(), VirtualScrollView::stepAcross);
    ASSERT_FALSE(painted.empty());
    // Rows keep their full content width of 400 and start left of the view; clipping hides the
    // rest.
    EXPECT_EQ(painted[0].rect.left, 10 - VirtualScrollView::stepAcross);
    EXPECT_EQ(painted[0].rect.width(), 400);
    view.scrollXTo(10'000);
    // The limit is the content width less the visible width, 400 - 164 = 236.
    EXPECT_EQ(view.scrollX(), 400 - 164);
    EXPECT_EQ(view.contentLeft(), 10 - (400 - 164));
    view.layout(bounds, 10, rowHeight);  // narrow again: nothing to scroll
    EXPECT_EQ(view.scrollX(), 0);
    EXPECT_FALSE(view.hasScrollBarAcross());
}

TEST_F(ScrollView, RowsAreClippedToTheRowArea) {
    Image image = harness.render([&](ImDrawList& dl) {
        view.layout(bounds, 100, rowHeight);
        // The callback paints 50 pixels beyond each row on purpose, to see whether the view holds
        // it to the row area.
        view.draw(dl, {}, harness.desktop().dither(),
                  [&](std::int64_t, const Rect& r) { fillRect(dl, r.inflated(50), rgb(0xFF, 0, 0)); });
    });
    EXPECT_EQ(image.pixel(100, 9), (Rgba{0x12, 0x34, 0x56, 0xFF}));
    EXPECT_NE(image.pixel(180, 100), px(rgb(0xFF, 0, 0)));  // the scroll bar stays clear
    // Column 173 is the last one of the row area, so clipping must not cut into the rows either.
    EXPECT_EQ(image.pixel(173, 100), px(rgb(0xFF, 0, 0)));
}

TEST_F(ScrollView, ScrollIntoViewBringsTheRowToTheNearEdge) {
    frame();
    view.scrollIntoView(123'456);
    frame();
    // Coming from above, the row becomes the bottom one; the next call comes from below and makes
    // its row the top one.
    EXPECT_EQ(painted.back().row, 123'456);
    view.scrollIntoView(100);
    frame();
    EXPECT_EQ(painted.front().row, 100);
}

TEST_F(ScrollView, WheelAndPageKeysScroll) {
    frame();
    ScrollViewInput wheel;
    wheel.hovered = true;
    wheel.wheel = -2.0f;
    frame(wheel);
    // Two notches at three rows each.
    EXPECT_EQ(view.scroller().topRow(), 6);
    wheel.hovered = false;  // over something else: ignored
    frame(wheel);
    EXPECT_EQ(view.scroller().topRow(), 6);

    ScrollViewInput keys;
    keys.pageDownPresses = 2;
    frame(keys);
    // Two presses within one frame both count: 6 + 2 * 10 = 26.
    EXPECT_EQ(view.scroller().topRow(), 26);
    keys.pageDownPresses = 0;
    keys.pageUpPresses = 1;
    frame(keys);
    EXPECT_EQ(view.scroller().topRow(), 16);
}

TEST_F(ScrollView, ArrowButtonStepsAndRepeatsWhileHeld) {
    frame();
    // The press itself scrolls one row at once, without waiting for the repeat.
    frame(mouseAt(182, 165, true, 10.0));  // down arrow
    EXPECT_EQ(view.scroller().topRow(), 1);
    // While the button is held, the view needs frames even without new input, or the repeat would
    // stall.
    EXPECT_TRUE(view.needsTimer());
    frame(mouseAt(182, 165, false, 10.1));  // before the repeat delay
    EXPECT_EQ(view.scroller().topRow(), 1);
    // Half a second after the press the delay has passed, and this frame adds one step.
    frame(mouseAt(182, 165, false, 10.5));
    EXPECT_EQ(view.scroller().topRow(), 2);
    frame();  // released
    EXPECT_FALSE(view.needsTimer());
}

TEST_F(ScrollView, DraggingTheThumbToTheEndReachesTheLastRow) {
    frame();
    // With a million rows the thumb has its minimum height and lies at 26 to 34, so y = 28 is on
    // it.
    frame(mouseAt(182, 28, true));  // grab the thumb near its top
    // The mouse is far outside the view and not hovering, yet the drag goes on as long as the
    // button is down.
    frame(mouseAt(182, 5000, false));
    EXPECT_EQ(painted.back().row, 999'999);
    frame(mouseAt(182, -5000, false));
    EXPECT_EQ(painted.front().row, 0);
}

TEST_F(ScrollView, TrackClickPagesTowardsTheMouse) {
    frame();
    // y = 120 lies below the thumb and above the arrow button, so the click moves down one page of
    // ten rows.
    frame(mouseAt(182, 120, true));
    EXPECT_EQ(view.scroller().topRow(), 10);
    EXPECT_EQ(view.rowAt(20, 12), 10);
    EXPECT_EQ(view.rowAt(180, 12), std::nullopt);  // on the scroll bar
}

// The offscreen driver gives no window the mouse, so the wheel below turns
// but lands on nothing.
TEST(ScrollViewInput, PageKeysNeedTheFocusAndTheWheelNeedsTheMouse) {
    RenderHarness harness(200, 180);
    Desktop& desktop = harness.desktop();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    SDL_PushEvent(&wheel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_PAGEDOWN;
    SDL_PushEvent(&key);
    // Both events are already queued; this call passes them on to ImGui for the frame begun next.
    desktop.waitInput(std::chrono::seconds(5));

    desktop.beginFrame();
    const ScrollViewInput focused = readScrollViewInput(bounds, true);
    const ScrollViewInput unfocused = readScrollViewInput(bounds, false);
    // Shows that the wheel did arrive, so the zero below comes from the missing hover. It is read
    // before endFrame, where ImGui resets it.
    EXPECT_EQ(ImGui::GetIO().MouseWheel, -1.0f);
    desktop.endFrame();

    EXPECT_EQ(focused.pageDownPresses, 1);
    EXPECT_EQ(focused.pageUpPresses, 0);
    EXPECT_EQ(unfocused.pageDownPresses, 0);
    EXPECT_FALSE(focused.hovered);
    EXPECT_EQ(focused.wheel, 0.0f);
}

}  // namespace
}  // namespace vclimgui
