/*
 * Draws the caption bar from back to front: gradient, close box, then the caption in the space
 * left over. titleBarCloseBox alone decides where the box goes, so drawing and hit-testing agree.
 */
#include "vclimgui/TitleBar.h"

#include "vclimgui/Bevel.h"
#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Glyphs.h"
#include "vclimgui/Text.h"

namespace vclimgui {

Rect titleBarCloseBox(const Rect& r) {
    const int top = r.top + (r.height() - metrics::captionButtonHeight) / 2;
    return {r.right - 2 - metrics::captionButtonWidth, top, r.right - 2, top + metrics::captionButtonHeight};
}

Rect drawTitleBar(ImDrawList& dl, const Rect& r, std::string_view caption, const TitleBarLook& look) {
    const ImU32 left = look.active ? palette::activeCaption : palette::inactiveCaption;
    const ImU32 right = look.active ? palette::activeCaptionGradient : palette::inactiveCaptionGradient;
    // Colours run clockwise from the top left corner, which makes the gradient horizontal.
    if (!r.empty()) dl.AddRectFilledMultiColor(r.topLeft(), r.bottomRight(), left, right, right, left);

    Rect close;
    if (look.closeBox) {
        close = titleBarCloseBox(r);
        Rect face = drawButton(dl, close, {.pressed = look.closePressed});
        // Moves the cross one pixel right and down with the pressed button; the returned rectangle
        // does not move.
        if (look.closePressed) face = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
        drawCloseCross(dl, face, palette::windowText);
    }
    // Stops the caption two pixels short of the close box, or of the bar's edge without one.
    const int textRight = look.closeBox ? close.left - 2 : r.right - 2;
    drawText(dl, {r.left + 3 + look.textIndent, r.top, textRight, r.bottom}, caption,
             {.font = look.font,
              .color = look.active ? palette::captionText : palette::inactiveCaptionText,
              .vAlign = VAlign::Center});
    return close;
}

}  // namespace vclimgui
