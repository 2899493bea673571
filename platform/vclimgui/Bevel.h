// Classic 3D edges: 1-px bevels, the 2-px edges built from them, and the
// frames of push buttons and flat tool buttons.
#pragma once

#include "vclimgui/Dither.h"
#include "vclimgui/Rect.h"

namespace vclimgui {

// One ring of an edge. Outer rings use light/dark shadow, inner rings
// highlight/shadow, so an outer ring around an inner ring reads as 3D.
enum class Bevel { RaisedOuter, RaisedInner, SunkenOuter, SunkenInner };

// A ring in the top-left colour on the top and left sides and the
// bottom-right colour on the others; the two corners where they meet take the
// bottom-right colour. Returns the rectangle inside the ring.
Rect drawBevel(ImDrawList& dl, const Rect& r, ImU32 topLeft, ImU32 bottomRight);
Rect drawBevel(ImDrawList& dl, const Rect& r, Bevel bevel);

enum class Edge {
    Raised,  // window frames, panels
    Sunken,  // edit boxes, lists, trees
    Etched,  // group boxes
    Bump,
};

// Two rings; returns the rectangle inside them.
Rect drawEdge(ImDrawList& dl, const Rect& r, Edge edge);

// A push button's frame and face. A default button gets a black ring
// around it; a pressed one is drawn flat-in as the classic desktop does.
struct ButtonLook {
    bool pressed = false;
    bool isDefault = false;
};
// Returns the face rectangle, where the caption goes (a pressed caption moves
// one pixel right and down, as the caller draws it).
Rect drawButton(ImDrawList& dl, const Rect& r, ButtonLook look);

enum class ToolButtonState {
    Flat,     // nothing under the mouse: no frame at all
    Hot,      // under the mouse: a thin raised frame
    Pressed,  // held down: a thin sunken frame
    Checked,  // latched down: sunken over a dithered face
};

// Frame and background of a flat tool button (or a menu bar item).
void drawToolButton(ImDrawList& dl, const Rect& r, ToolButtonState state, const DitherBrush& dither);

}  // namespace vclimgui
