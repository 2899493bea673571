#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/PixelDraw.h"
#include "vclimgui/Text.h"

namespace vclimgui {
namespace {

using testing::px;
using testing::RenderHarness;

constexpr ImU32 red = rgb(0xC0, 0x00, 0x00);

// Counts exact matches only, so blended edge pixels of a glyph are left out. Right and bottom are
// exclusive, as in the other rectangles here.
int countColour(const Image& image, const Rect& area, Rgba colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Pixels in area that are not the plain background.
int countInk(const Image& image, const Rect& area, Rgba background) {
    return area.width() * area.height() - countColour(image, area, background);
}

// How much red ink covers area on white, edge pixels counting for the part
// they cover.
int redInkWeight(const Image& image, const Rect& area) {
    // Red has no green and white has 255, so a fully covered pixel weighs 255 and a half covered
    // one about 127. This holds only on a white background.
    int weight = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) weight += 255 - image.pixel(x, y).g;
    return weight;
}

class TextRender : public ::testing::Test {
protected:
    // The harness must be declared before the reference below, which is initialised from its
    // desktop.
    RenderHarness harness{240, 80};
    FontCache& fonts = harness.desktop().fonts();
};

TEST(FontSizes, NegativeHeightsAreEmHeightsPositiveOnesCellHeights) {
    RenderHarness harness(16, 16);
    FontCache& fonts = harness.desktop().fonts();
    // An em height is multiplied by the family's cell/em ratio and rounded: 11 * 1.117 = 12.29
    // gives 12, while 13 * 1.117 = 14.52 gives 15.
    EXPECT_EQ(fonts.pixelSize(FontFamily::Sans, -11), 12);  // 8 pt at 96 dpi, cell/em 1.117
    EXPECT_EQ(fonts.pixelSize(FontFamily::Sans, -13), 15);  // 10 pt
    // Zero asks for the default size, the same 12 pixels as a height of -11.
    EXPECT_EQ(fonts.pixelSize(FontFamily::Sans, 0), 12);
    // A positive height is already a cell height and passes through without the ratio.
    EXPECT_EQ(fonts.pixelSize(FontFamily::Sans, 16), 16);
    EXPECT_EQ(fonts.pixelSize(FontFamily::Sans, -1), 1);
    EXPECT_EQ(fonts.pixelSize(FontFamily::Mono, -16), 18);   // cell/em 1.133
    EXPECT_EQ(fonts.pixelSize(FontFamily::Serif, -24), 27);  // cell/em 1.107
    EXPECT_THROW(fonts.pixelSize(FontFamily::Sans, -300), std::invalid_argument);
    EXPECT_THROW(fonts.pixelSize(FontFamily::Sans, 257), std::invalid_argument);
    // This value has no positive counterpart in 32 bits, so it has to be refused rather than
    // negated.
    EXPECT_THROW(fonts.pixelSize(FontFamily::Sans, INT32_MIN), std::invalid_argument);
    // This overload refuses 0, although pixelSize takes a height of 0 as the default.
    EXPECT_THROW(fonts.font(FontFamily::Sans, 0, false), std::invalid_argument);
}

TEST(FontFamilies, ClassicNamesMapToTheirMetricCompatibleFamilies) {
    for (const char* sans : {"MS Sans Serif", "Default", "Arial", "Tahoma", "Microsoft Sans Serif", "Wingdings", ""})
        EXPECT_EQ(familyOf(sans), FontFamily::Sans) << sans;
    EXPECT_EQ(familyOf("Courier New"), FontFamily::Mono);
    EXPECT_EQ(familyOf("courier"), FontFamily::Mono) << "names compare without case";
    // The second argument outweighs the name, which alone would give Sans.
    EXPECT_EQ(familyOf("MS Sans Serif", true), FontFamily::Mono) << "any fixed-pitch font";
    EXPECT_EQ(familyOf("TIMES NEW ROMAN"), FontFamily::Serif);
}

TEST(FontFamilies, AFamilysFilesAreReadOnlyWhenItIsAskedFor) {
    DesktopOptions options;
    options.fonts.mono = {"/nonexistent/Mono.ttf", "/nonexistent/MonoBold.ttf"};
    // Construction succeeds although both Mono paths lead nowhere; the error comes only with the
    // first request for that family.
    Desktop desktop(options);
    EXPECT_NO_THROW(desktop.fonts().font({.name = "Times New Roman", .height = -11}));
    EXPECT_THROW(desktop.fonts().font({.name = "Courier New", .height = -11}), std::runtime_error);
}

TEST(ModelFonts, LabelsMeasureAboutAsWideAsInTheFaceTheirFormsWereLaidOutFor) {
    RenderHarness harness(16, 16);
    ModelFonts fonts(harness.desktop());
    TFont dialog;
    dialog.SetName("Default");
    // The about box puts its address 34 pixels right of "mailto:", which the
    // classic 8-point face drew 30 wide; its other labels were 111 and 152.
    EXPECT_LE(fonts.measure(dialog, "mailto:").cx, 32);
    // The tolerances here and below are about a tenth of the classic width, since the faces match
    // closely but not to the pixel.
    EXPECT_NEAR(fonts.measure(dialog, "quorvane@example.com").cx, 111, 11);
    EXPECT_NEAR(fonts.measure(dialog, "Copyright (C) 2002-2003 Drelk").cx, 152, 15);
}

TEST_F(TextRender, TextIsDrawnInTheColourAskedForInsideItsRectangleOnly) {
    const Rect box{10, 10, 90, 30};  // narrower than the text: it is clipped
    Image image = harness.render([&](ImDrawList& dl) {
        fillRect(dl, {0, 0, 240, 80}, palette::window);
        drawText(dl, box, "Caption text that runs on", {.font = &fonts.defaultFont(), .color = red});
    });
    // Enough pixels of the pure colour prove that text was drawn at all; without this, an empty
    // image would pass the two checks below.
    EXPECT_GT(countColour(image, box, px(red)), 10);
    EXPECT_EQ(countInk(image, {0, 0, 240, 10}, px(palette::window)), 0);
    EXPECT_EQ(countInk(image, {90, 0, 240, 80}, px(palette::window)), 0);
}

TEST_F(TextRender, UnderlineIsASolidLineUnderTheText) {
    const Rect box{10, 10, 200, 40};
    Image image = harness.render([&](ImDrawList& dl) {
        fillRect(dl, {0, 0, 240, 80}, palette::window);
        drawText(dl, box, "Underlined", {.font = &fonts.defaultFont(), .color = red, .underline = true});
    });
    const int width = measureText(fonts.defaultFont(), "Underlined").width;
    int solidRows = 0;
    // A row counts only if each pixel across the measured width is pure red. Letters leave gaps,
    // so just the line itself can qualify, and a count of one also fixes its thickness at one
    // pixel.
    for (int y = box.top; y < box.bottom; ++y)
        solidRows += countColour(image, {10, y, 10 + width, y + 1}, px(red)) == width;
    EXPECT_EQ(solidRows, 1);
}

TEST_F(TextRender, AlignmentPlacesTextAtTheRightAndCentre) {
    const Rect box{0, 0, 240, 80};
    Image image = harness.render([&](ImDrawList& dl) {
        fillRect(dl, box, palette::window);
        drawText(dl, box, "Right",
                 {.font = &fonts.defaultFont(), .color = red, .hAlign = HAlign::Right, .vAlign = VAlign::Center});
    });
    // No ink left of 180 shows the right alignment, and the checks below place the text in the
    // middle rows of the 80.
    EXPECT_EQ(countInk(image, {0, 0, 180, 80}, px(palette::window)), 0);
    EXPECT_GT(countColour(image, {200, 30, 240, 50}, px(red)), 5);
    EXPECT_EQ(countInk(image, {0, 0, 240, 30}, px(palette::window)), 0);
}

TEST_F(TextRender, NewSizeStandsInThenIsBuiltBeforeTheNextFrame) {
    harness.render([&](ImDrawList&) {
        // Height -24 comes to 27 pixels, a size not built yet; the cache cannot add it during a
        // frame, so it answers with a built font and notes the request.
        ImFont& standIn = fonts.font({.name = "MS Sans Serif", .height = -24, .bold = true});
        EXPECT_EQ(standIn.FontSize, 12.0f);  // nearest built size, same weight
        EXPECT_TRUE(fonts.rebuildPending());
    });
    // The pending rebuild ends the wait at once; the five seconds are only an upper limit.
    EXPECT_TRUE(harness.desktop().waitInput(std::chrono::seconds(5)).fontsChanged);  // without waiting
    harness.render([&](ImDrawList&) {
        ImFont& built = fonts.font({.name = "Default", .height = -24, .bold = true});
        EXPECT_EQ(built.FontSize, 27.0f);
        // Default and Arial both map to Sans, so equal size and weight must yield the very same
        // font object, while the regular weight below has its own.
        EXPECT_EQ(&built, &fonts.font({.name = "Arial", .height = -24, .bold = true}));
        EXPECT_NE(&built, &fonts.font({.height = -24, .bold = false}));
    });
}

TEST_F(TextRender, CourierNewIsDrawnWithEveryCharacterAsWideAsAnother) {
    const FontRequest courier{.name = "Courier New", .height = -13};
    fonts.font(courier);
    harness.render([](ImDrawList&) {});
    harness.render([&](ImDrawList&) {
        ImFont& mono = fonts.font(courier);
        EXPECT_NE(&mono, &fonts.font({.name = "MS Sans Serif", .height = -13}));
        EXPECT_EQ(measureText(mono, "iiiiiiii").width, measureText(mono, "MMMMMMMM").width);
        ImFont& sans = fonts.font({.name = "MS Sans Serif", .height = -13});
        // Comparing a ratio instead of fixed widths keeps this valid for whichever size the cache
        // returns for Sans.
        EXPECT_LT(measureText(sans, "iiiiiiii").width * 2, measureText(sans, "MMMMMMMM").width);
    });
}

TEST_F(TextRender, BoldIsHeavierThanRegular) {
    const Rect upper{10, 10, 230, 35};
    const Rect lower{10, 40, 230, 65};
    Image image = harness.render([&](ImDrawList& dl) {
        fillRect(dl, {0, 0, 240, 80}, palette::window);
        drawText(dl, upper, "Object Inspector", {.font = &fonts.font({.height = -11}), .color = red});
        drawText(dl, lower, "Object Inspector", {.font = &fonts.font({.height = -11, .bold = true}), .color = red});
    });
    // Both lines have the same text and size, so the extra weight, at least a quarter, comes from
    // the bold strokes. Edge pixels count in part because thin strokes may hardly have pure red
    // ones.
    EXPECT_GT(redInkWeight(image, lower), redInkWeight(image, upper) * 5 / 4);
}

TEST_F(TextRender, TextTooWideEndsInDotsCutBetweenCharacters) {
    ImFont& font = fonts.defaultFont();
    const std::string text = "[biSystemMenu,biMinimize,biMaximize]";
    const int whole = measureText(font, text).width;
    // A width that fits exactly leaves the text as it is; one pixel less, the first case of the
    // loop, already forces a cut.
    EXPECT_EQ(fitWithEllipsis(font, text, whole), text);
    for (const int width : {whole - 1, 80, 30}) {
        SCOPED_TRACE(width);
        const std::string cut = fitWithEllipsis(font, text, width);
        // This must stop the test on failure: the sizes below subtract 3 from an unsigned length,
        // which would wrap for a shorter result.
        ASSERT_TRUE(cut.ends_with("...")) << cut;
        EXPECT_TRUE(text.starts_with(cut.substr(0, cut.size() - 3)));
        EXPECT_LE(measureText(font, cut).width, width);
        // One more character would not have fitted.
        const std::string longer = text.substr(0, cut.size() - 2) + "...";
        EXPECT_GT(measureText(font, longer).width, width);
    }
    // With room for the dots alone, no character is kept but the dots still show.
    EXPECT_EQ(fitWithEllipsis(font, text, measureText(font, "...").width), "...");
    EXPECT_EQ(fitWithEllipsis(font, text, 3), "") << "not even the dots fit";
    // A two-byte character is kept whole or left out whole.
    const std::string umlauts = "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4";
    // One pixel too few forces a cut in a string of six two-byte characters; an odd number of
    // bytes before the dots would mean one was split.
    const std::string cut = fitWithEllipsis(font, umlauts, measureText(font, umlauts).width - 1);
    EXPECT_EQ((cut.size() - 3) % 2, 0u) << cut;
}

// A text whose end tells it apart (a path) keeps its end instead.
TEST_F(TextRender, TextTooWideKeepsItsEndAfterLeadingDots) {
    ImFont& font = fonts.defaultFont();
    const std::string text = "TApplication* IdeHost | Controls | TPanel* Level5";
    const int whole = measureText(font, text).width;
    EXPECT_EQ(fitWithLeadingEllipsis(font, text, whole), text);
    for (const int width : {whole - 1, 120, 30}) {
        SCOPED_TRACE(width);
        const std::string cut = fitWithLeadingEllipsis(font, text, width);
        ASSERT_TRUE(cut.starts_with("...")) << cut;
        EXPECT_TRUE(text.ends_with(cut.substr(3)));
        EXPECT_LE(measureText(font, cut).width, width);
        // One more character would not have fitted.
        const std::string longer = "..." + text.substr(text.size() - (cut.size() - 3) - 1);
        EXPECT_GT(measureText(font, longer).width, width);
    }
    EXPECT_TRUE(fitWithLeadingEllipsis(font, text, 120).ends_with("TPanel* Level5"));
    EXPECT_EQ(fitWithLeadingEllipsis(font, text, 3), "") << "not even the dots fit";
    const std::string umlauts = "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4";
    const std::string cut = fitWithLeadingEllipsis(font, umlauts, measureText(font, umlauts).width - 1);
    EXPECT_EQ((cut.size() - 3) % 2, 0u) << "a two-byte character is kept or left out whole: " << cut;
}

// A text wider than a line goes on the lines it needs, each broken after a
// blank, a word wider than a line between its characters.
TEST_F(TextRender, TextWrapsToLinesThatFitAfterBlanks) {
    ImFont& font = fonts.defaultFont();
    const std::string text = "TApplication* IdeHost | Controls | TForm* Form1 | Controls | TPanel* Level5";
    EXPECT_EQ(wrapToWidth(font, text, measureText(font, text).width), std::vector<std::string>{text});
    for (const int width : {200, 90, 12}) {
        SCOPED_TRACE(width);
        const std::vector<std::string> lines = wrapToWidth(font, text, width);
        EXPECT_GT(lines.size(), 1u);
        std::string joined;
        for (const std::string& line : lines) {
            joined += line;
            const bool oneCharacter = line.size() == 1;
            if (!oneCharacter) EXPECT_LE(measureText(font, line).width, width) << line;
        }
        EXPECT_EQ(joined, text);
        if (width == 200)
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with(' ')) << lines[i];
    }
    EXPECT_TRUE(wrapToWidth(font, "", 50).empty());
}

TEST_F(TextRender, MissingFontIsAClearError) {
    harness.render([&](ImDrawList& dl) {
        // The options leave the font unset. The exception is caught inside the callback, so the
        // frame still ends normally.
        EXPECT_THROW(drawText(dl, {0, 0, 10, 10}, "x", {.color = red}), std::invalid_argument);
    });
}

}  // namespace
}  // namespace vclimgui
