/*
 * Checks the drawing primitives pixel by pixel: edges, buttons, dither, focus rectangle, grid
 * lines, check box and arrows. Each rendering test passes a lambda to the harness, which runs it
 * on the canvas of one frame and returns the image; expected palette colours go through px to be
 * comparable with it. Rectangles exclude their right and bottom, so {10, 10, 40, 30} ends at x =
 * 39 and y = 29. The contrast test is plain arithmetic and draws nothing.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Contrast.h"
#include "vclimgui/Glyphs.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {
namespace {

using testing::px;
using testing::RenderHarness;

TEST(Contrast, RatiosRunFromOneToTwentyOneAndTintsGoTowardWhite) {
    EXPECT_NEAR(contrastRatio(palette::windowText, palette::window), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(palette::highlight, palette::highlight), 1.0, 1e-9);
    EXPECT_GE(contrastRatio(palette::highlightText, palette::highlight), readableContrast);
    // This is why a list row with navy text cannot simply take the highlight as its background
    // when selected.
    EXPECT_LT(contrastRatio(rgb(0x00, 0x00, 0x80), palette::highlight), 2.0) << "navy on the highlight";
    EXPECT_EQ(lighten(rgb(0x0A, 0x24, 0x6A), 0.0), rgb(0x0A, 0x24, 0x6A));
    // Half way to white, channel by channel: 10 becomes 132.5, 36 becomes 145.5 and 106 becomes
    // 180.5, which round up to 0x85, 0x92 and 0xB5.
    EXPECT_EQ(lighten(rgb(0x0A, 0x24, 0x6A), 0.5), rgb(0x85, 0x92, 0xB5));
    EXPECT_EQ(lighten(rgb(0x0A, 0x24, 0x6A), 1.0), palette::window);
}

// GoogleTest makes a new fixture for each test, so no test sees another's drawing. The harness has
// its default size of 200 x 120, and the coordinates below must stay inside it.
class PrimitiveRender : public ::testing::Test {
protected:
    RenderHarness harness;
};

TEST_F(PrimitiveRender, RaisedEdgeHasLightThenHighlightTopLeftAndDarkThenShadowBottomRight) {
    const Rect r{10, 10, 40, 30};
    // drawEdge returns the rectangle left inside the edge. Filling that one, not r, keeps both
    // rings intact.
    Image image =
        harness.render([&](ImDrawList& dl) { fillRect(dl, drawEdge(dl, r, Edge::Raised), palette::buttonFace); });
    // outer ring
    EXPECT_EQ(image.pixel(20, 10), px(palette::buttonLight));
    EXPECT_EQ(image.pixel(10, 20), px(palette::buttonLight));
    EXPECT_EQ(image.pixel(20, 29), px(palette::buttonDarkShadow));
    EXPECT_EQ(image.pixel(39, 20), px(palette::buttonDarkShadow));
    // the corners where the colours meet take the bottom-right one
    EXPECT_EQ(image.pixel(39, 10), px(palette::buttonDarkShadow));
    EXPECT_EQ(image.pixel(10, 29), px(palette::buttonDarkShadow));
    // inner ring
    EXPECT_EQ(image.pixel(20, 11), px(palette::buttonHighlight));
    EXPECT_EQ(image.pixel(11, 20), px(palette::buttonHighlight));
    EXPECT_EQ(image.pixel(20, 28), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(38, 20), px(palette::buttonShadow));
    // nothing outside, face inside
    EXPECT_NE(image.pixel(9, 20), px(palette::buttonLight));
    // x = 40 is the first column outside, since the right side is exclusive.
    EXPECT_NE(image.pixel(40, 20), px(palette::buttonDarkShadow));
    EXPECT_EQ(image.pixel(20, 20), px(palette::buttonFace));
}

// The two rings take other colours than in the raised edge: shadow over dark shadow at the top
// left, highlight outside light at the bottom right. Nothing fills the inside, so only the rings
// are sampled.
TEST_F(PrimitiveRender, SunkenEdgeHasShadowOutsideAndDarkShadowInside) {
    const Rect r{10, 10, 40, 30};
    Image image = harness.render([&](ImDrawList& dl) { drawEdge(dl, r, Edge::Sunken); });
    EXPECT_EQ(image.pixel(20, 10), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(20, 29), px(palette::buttonHighlight));
    EXPECT_EQ(image.pixel(20, 11), px(palette::buttonDarkShadow));
    EXPECT_EQ(image.pixel(38, 20), px(palette::buttonLight));
}

// A normal button differs from the raised edge in having the highlight, not the light colour, in
// its outer ring. A pressed one has a frame with shadow inside it both at the top (y = 11) and at
// the bottom (y = 31), so it shows no relief.
TEST_F(PrimitiveRender, ButtonsPutTheHighlightOutermostAndPressedOnesGoFlat) {
    Image image = harness.render([&](ImDrawList& dl) {
        drawButton(dl, {10, 10, 85, 33}, {});
        drawButton(dl, {100, 10, 175, 33}, {.pressed = true});
    });
    EXPECT_EQ(image.pixel(30, 10), px(palette::buttonHighlight));
    EXPECT_EQ(image.pixel(30, 32), px(palette::buttonDarkShadow));
    EXPECT_EQ(image.pixel(30, 31), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(30, 20), px(palette::buttonFace));

    EXPECT_EQ(image.pixel(120, 10), px(palette::windowFrame));
    EXPECT_EQ(image.pixel(120, 11), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(120, 31), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(120, 20), px(palette::buttonFace));
}

// The pattern follows the absolute position, not the corner of the rectangle: a pixel takes the
// first colour where x + y is even. The corner (27, 29) adds up to 56 and so is highlight.
TEST_F(PrimitiveRender, DitherIsAnExactCheckerboardAcrossTiles) {
    // Crosses tile boundaries and starts at an odd corner.
    const Rect r{27, 29, 101, 70};
    Image image = harness.render([&](ImDrawList& dl) {
        fillDither(dl, r, harness.desktop().dither(), palette::buttonHighlight, palette::buttonFace);
    });
    // ASSERT stops at the first wrong pixel; a shifted pattern would otherwise report up to 74 *
    // 41 = 3034 failures.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ASSERT_EQ(image.pixel(x, y), px((x + y) % 2 == 0 ? palette::buttonHighlight : palette::buttonFace))
                << "at " << x << ", " << y;
    EXPECT_NE(image.pixel(26, 40), px(palette::buttonFace));
    EXPECT_NE(image.pixel(101, 40), px(palette::buttonHighlight));
}

// Here the pattern counts from the rectangle's own corner, unlike the dither: (11, 10) is dotted
// although its sum is odd. A border pixel is dotted where its distances from the left and top add
// up to an even number.
TEST_F(PrimitiveRender, FocusRectangleDotsEveryOtherPixelFromTheCorner) {
    const Rect r{11, 10, 30, 20};
    Image image = harness.render([&](ImDrawList& dl) {
        fillRect(dl, {0, 0, 60, 40}, palette::window);
        drawFocusRect(dl, r, palette::windowText);
    });
    EXPECT_EQ(image.pixel(11, 10), px(palette::windowText));
    EXPECT_EQ(image.pixel(12, 10), px(palette::window));
    EXPECT_EQ(image.pixel(13, 10), px(palette::windowText));
    EXPECT_EQ(image.pixel(11, 11), px(palette::window));
    EXPECT_EQ(image.pixel(11, 12), px(palette::windowText));
    // the pattern carries on round the corners
    EXPECT_EQ(image.pixel(29, 18), px(palette::windowText));
    EXPECT_EQ(image.pixel(28, 19), px(palette::windowText));
    EXPECT_EQ(image.pixel(29, 19), px(palette::window));
    // The middle must stay as it was, since only the border is drawn.
    EXPECT_EQ(image.pixel(20, 15), px(palette::window));
}

// Rows start at y = 4, above the area's top of 10, as in a list scrolled part of a row. Column
// values are exclusive right sides, so 50 puts its line at x = 49.
TEST_F(PrimitiveRender, GridLinesRunAlongRowBottomsAndColumnRights) {
    const std::array<int, 2> columns{50, 90};
    Image image = harness.render([&](ImDrawList& dl) {
        fillRect(dl, {0, 0, 120, 80}, palette::window);
        drawGridLines(dl, {10, 10, 120, 80}, columns, 4, 16, palette::gridLine);
    });
    EXPECT_EQ(image.pixel(30, 19), px(palette::gridLine));  // 4 + 16 - 1
    // The second row's bottom: 4 + 2 * 16 - 1.
    EXPECT_EQ(image.pixel(30, 35), px(palette::gridLine));
    EXPECT_EQ(image.pixel(30, 20), px(palette::window));
    EXPECT_EQ(image.pixel(49, 40), px(palette::gridLine));
    EXPECT_EQ(image.pixel(89, 12), px(palette::gridLine));
    // y = 3 is also where the line of a row before the first would fall.
    EXPECT_EQ(image.pixel(30, 3), px(palette::window));  // above the area
}

TEST_F(PrimitiveRender, CheckBoxTickAndExpandArrowsLandOnWholePixels) {
    Image image = harness.render([&](ImDrawList& dl) {
        drawCheckBox(dl, 10, 10, true, true);
        fillRect(dl, {40, 10, 56, 26}, palette::window);
        drawExpandArrow(dl, {40, 10, 56, 26}, false, palette::windowText);
        fillRect(dl, {60, 10, 76, 26}, palette::window);
        drawExpandArrow(dl, {60, 10, 76, 26}, true, palette::windowText);
    });
    EXPECT_EQ(image.pixel(10, 10), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(11, 11), px(palette::buttonDarkShadow));
    EXPECT_EQ(image.pixel(13, 15), px(palette::windowText));  // tick's left arm
    EXPECT_EQ(image.pixel(19, 13), px(palette::windowText));  // tick's right tip
    EXPECT_EQ(image.pixel(14, 13), px(palette::window));
    // collapsed points right: 4 wide, 7 tall, centred in 16 x 16
    EXPECT_EQ(image.pixel(46, 14), px(palette::windowText));
    EXPECT_EQ(image.pixel(49, 17), px(palette::windowText));
    EXPECT_EQ(image.pixel(47, 14), px(palette::window));
    // expanded points down: 7 wide, 4 tall
    EXPECT_EQ(image.pixel(64, 16), px(palette::windowText));
    EXPECT_EQ(image.pixel(67, 19), px(palette::windowText));
    EXPECT_EQ(image.pixel(64, 17), px(palette::window));
}

}  // namespace
}  // namespace vclimgui
