// Small pixel glyphs of the classic desktop: check box, radio button,
// arrows and the caption close cross. Fixed sizes, drawn at whole pixels.
#pragma once

#include "vclimgui/Rect.h"

namespace vclimgui {

// 7 x 7 tick, top-left at (x, y); also used for checked menu items.
void drawCheckMark(ImDrawList& dl, int x, int y, ImU32 color);
// 4 x 4 dot, top-left at (x, y); also used for radio menu items.
void drawRadioDot(ImDrawList& dl, int x, int y, ImU32 color);

// metrics::checkBoxSize square, sunken, with an optional tick; disabled
// ones are greyed.
void drawCheckBox(ImDrawList& dl, int x, int y, bool checked, bool enabled);
// metrics::radioSize square: a sunken circle with an optional dot.
void drawRadioButton(ImDrawList& dl, int x, int y, bool checked, bool enabled);

enum class ArrowDirection { Up, Down, Left, Right };

// A solid triangle, 7 px across and 4 px deep, centred in box.
void drawArrow(ImDrawList& dl, const Rect& box, ArrowDirection direction, ImU32 color);
// A tree node's expand/collapse arrow: pointing right when collapsed and
// down when expanded, centred in box.
void drawExpandArrow(ImDrawList& dl, const Rect& box, bool expanded, ImU32 color);
// 8 x 7 cross of a caption close box, centred in box.
void drawCloseCross(ImDrawList& dl, const Rect& box, ImU32 color);

}  // namespace vclimgui
