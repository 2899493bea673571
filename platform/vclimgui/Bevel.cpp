/*
 * Builds classic 3D frames out of one-pixel rings. Each drawing step returns the rectangle left
 * inside it, which becomes the input of the next, so nesting the calls works from the outside in
 * and the last result is where the content goes.
 */
#include "vclimgui/Bevel.h"

#include "vclimgui/ClassicPalette.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

Rect drawBevel(ImDrawList& dl, const Rect& r, ImU32 topLeft, ImU32 bottomRight) {
    // An area used up by outer rings comes back unchanged, so nested calls on tiny controls draw
    // nothing more.
    if (r.empty()) return r;
    // The top line stops short of the right column and the left line short of the bottom row,
    // leaving both shared corners to the other colour.
    horizontalLine(dl, r.left, r.right - 1, r.top, topLeft);
    verticalLine(dl, r.left, r.top + 1, r.bottom - 1, topLeft);
    horizontalLine(dl, r.left, r.right, r.bottom - 1, bottomRight);
    verticalLine(dl, r.right - 1, r.top, r.bottom - 1, bottomRight);
    return r.inflated(-1);
}

Rect drawBevel(ImDrawList& dl, const Rect& r, Bevel bevel) {
    switch (bevel) {
    case Bevel::RaisedOuter: return drawBevel(dl, r, palette::buttonLight, palette::buttonDarkShadow);
    case Bevel::RaisedInner: return drawBevel(dl, r, palette::buttonHighlight, palette::buttonShadow);
    case Bevel::SunkenOuter: return drawBevel(dl, r, palette::buttonShadow, palette::buttonHighlight);
    case Bevel::SunkenInner: return drawBevel(dl, r, palette::buttonDarkShadow, palette::buttonLight);
    }
    return r;
}

Rect drawEdge(ImDrawList& dl, const Rect& r, Edge edge) {
    switch (edge) {
    case Edge::Raised: return drawBevel(dl, drawBevel(dl, r, Bevel::RaisedOuter), Bevel::RaisedInner);
    case Edge::Sunken: return drawBevel(dl, drawBevel(dl, r, Bevel::SunkenOuter), Bevel::SunkenInner);
    // Opposite directions for the two rings make a groove here and a ridge for Bump, where equal
    // ones make a step.
    case Edge::Etched: return drawBevel(dl, drawBevel(dl, r, Bevel::SunkenOuter), Bevel::RaisedInner);
    case Edge::Bump: return drawBevel(dl, drawBevel(dl, r, Bevel::RaisedOuter), Bevel::SunkenInner);
    }
    return r;
}

Rect drawButton(ImDrawList& dl, const Rect& r, ButtonLook look) {
    Rect inner = r;
    // A pressed button gets the black ring even when it is not the default. A 75 by 23 button has
    // a 71 by 19 face when plain or pressed, and 69 by 17 when it is an unpressed default.
    if (look.isDefault || look.pressed) {
        frameRect(dl, inner, palette::windowFrame);
        inner = inner.inflated(-1);
    }
    if (look.pressed) {
        frameRect(dl, inner, palette::buttonShadow);
        inner = inner.inflated(-1);
    } else {
        // Buttons put the highlight outermost, unlike window frames.
        inner = drawBevel(dl, inner, palette::buttonHighlight, palette::buttonDarkShadow);
        inner = drawBevel(dl, inner, palette::buttonLight, palette::buttonShadow);
    }
    fillRect(dl, inner, palette::buttonFace);
    return inner;
}

void drawToolButton(ImDrawList& dl, const Rect& r, ToolButtonState state, const DitherBrush& dither) {
    switch (state) {
    case ToolButtonState::Flat: fillRect(dl, r, palette::buttonFace); return;
    case ToolButtonState::Hot: fillRect(dl, drawBevel(dl, r, Bevel::RaisedInner), palette::buttonFace); return;
    case ToolButtonState::Pressed: fillRect(dl, drawBevel(dl, r, Bevel::SunkenOuter), palette::buttonFace); return;
    // The dither fills only the inside of the ring, so the sunken edge stays solid.
    case ToolButtonState::Checked:
        fillDither(dl, drawBevel(dl, r, Bevel::SunkenOuter), dither, palette::buttonHighlight, palette::buttonFace);
        return;
    }
}

}  // namespace vclimgui
