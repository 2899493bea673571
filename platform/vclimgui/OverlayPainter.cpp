/*
 * Draws outlines as rings with an optional text label, one layer per call: the outlines whose Form
 * equals the form passed in. A ring is clipped to its form, but the clip is popped before the
 * label is drawn, so a label may reach past the form's edge and is held to the desktop instead.
 * Where outlines overlap, later ones paint over earlier ones.
 */
#include "vclimgui/OverlayPainter.h"

#include <algorithm>

#include "vcl/Forms.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

constexpr int labelGap = 2;  // between the outline and its label
constexpr int paddingX = 3;
constexpr int paddingY = 1;

void paintRing(ImDrawList& dl, const TOutline& outline) {
    const Rect r = modelRect(outline.Rect);
    // Width lines of the outer colour, each a pixel further in, then one of the inner colour: a
    // Width of 2 fills insets 0 and 1 and puts the inner line at 2.
    for (int line = 0; line < outline.Width; ++line) frameRect(dl, r.inflated(-line), modelColor(outline.Outer));
    frameRect(dl, r.inflated(-outline.Width), modelColor(outline.Inner));
}

// Below the outline's left corner, or above it where the desktop ends.
void paintLabel(ImDrawList& dl, ModelFonts& fonts, const TOutline& outline, const Size& desktop) {
    ImFont& font = fonts.systemFace();
    const std::string text = outline.Label.str();
    const Size size = measureCaption(font, text, false);
    const int width = size.width + 2 * paddingX + 2;
    const int height = size.height + 2 * paddingY + 2;
    const Rect r = modelRect(outline.Rect);
    const int below = r.bottom + labelGap;
    // On a desktop 600 high, a 17-pixel box for an outline ending at 590 would reach 592 + 17 =
    // 609, so it goes above.
    const int y = below + height <= desktop.height ? below : std::max(0, r.top - labelGap - height);
    const int x = std::max(0, std::min(r.left, desktop.width - width));
    const Rect box{x, y, x + width, y + height};
    fillRect(dl, box, palette::infoBackground);
    frameRect(dl, box, modelColor(outline.Outer));
    drawCaption(
        dl, box.inflated(-1), text,
        {.text = {.font = &font, .color = palette::windowText, .hAlign = HAlign::Center, .vAlign = VAlign::Center},
         .accelerators = false});
}

}  // namespace

void paintOutlines(ImDrawList& dl, ModelFonts& fonts, const std::vector<TOutline>& outlines, const TCustomForm* form,
                   const Size& desktop) {
    for (const TOutline& outline : outlines) {
        if (outline.Form != form) continue;
        if (form) {
            const Rect clip = modelRect(form->BoundsRect());
            dl.PushClipRect(clip.topLeft(), clip.bottomRight(), true);
        }
        paintRing(dl, outline);
        if (form) dl.PopClipRect();
        if (!outline.Label.IsEmpty()) paintLabel(dl, fonts, outline, desktop);
    }
}

}  // namespace vclimgui
