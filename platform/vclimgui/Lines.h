// Line work of classic controls: dotted focus rectangles, list grid lines
// and etched separators.
#pragma once

#include <span>

#include "vclimgui/Rect.h"

namespace vclimgui {

// Every other pixel of r's 1-px outline, starting with the top-left one.
void drawFocusRect(ImDrawList& dl, const Rect& r, ImU32 color);

// A report list's grid over area: a line along the bottom of each row (rows
// of rowHeight starting at firstRowTop) and one along the right of each
// column, whose right edges are given left to right.
void drawGridLines(ImDrawList& dl, const Rect& area, std::span<const int> columnRights, int firstRowTop, int rowHeight,
                   ImU32 color);

// Etched 2-px separators (shadow then highlight), as between menu items
// and tool-bar groups: [x0, x1) at row y, or [y0, y1) at column x.
void drawHorizontalSeparator(ImDrawList& dl, int x0, int x1, int y);
void drawVerticalSeparator(ImDrawList& dl, int x, int y0, int y1);

}  // namespace vclimgui
