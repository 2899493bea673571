/*
 * Builds dotted outlines, list grids and two-tone separators from one-pixel fills and lines. Right
 * and bottom limits are exclusive throughout, so the last pixel of a span lies at its limit minus
 * 1.
 */
#include "vclimgui/Lines.h"

#include <stdexcept>

#include "vclimgui/ClassicPalette.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

// Fills the pixels whose x + y + phase is even; a phase of 1 swaps dots and gaps. A rectangle
// cornered at (3, 4) sums to 7, so phase 1 makes its corner a dot.
void dotted(ImDrawList& dl, int x0, int y0, int x1, int y1, int phase, ImU32 color) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((x + y + phase) % 2 == 0) fillRect(dl, {x, y, x + 1, y + 1}, color);
}

}  // namespace

void drawFocusRect(ImDrawList& dl, const Rect& r, ImU32 color) {
    if (r.empty()) return;
    // The dots follow the pixel grid from the corner so the sides meet.
    const int phase = (r.left + r.top) % 2 == 0 ? 0 : 1;
    dotted(dl, r.left, r.top, r.right, r.top + 1, phase, color);
    if (r.height() > 1) dotted(dl, r.left, r.bottom - 1, r.right, r.bottom, phase, color);
    // The sides leave out the top and bottom rows, which already hold the corners.
    dotted(dl, r.left, r.top + 1, r.left + 1, r.bottom - 1, phase, color);
    if (r.width() > 1) dotted(dl, r.right - 1, r.top + 1, r.right, r.bottom - 1, phase, color);
}

void drawGridLines(ImDrawList& dl, const Rect& area, std::span<const int> columnRights, int firstRowTop, int rowHeight,
                   ImU32 color) {
    // A zero height would divide by zero below, or keep the loop from advancing.
    if (rowHeight < 1) throw std::invalid_argument("grid row height must be positive");
    if (area.empty()) return;
    int y = firstRowTop + rowHeight - 1;
    // Skips whole rows above the area: with y 25, top 100 and height 16, (75 + 15) / 16 * 16 = 80
    // moves y to 105, the first line inside.
    if (y < area.top) y += (area.top - y + rowHeight - 1) / rowHeight * rowHeight;
    for (; y < area.bottom; y += rowHeight) horizontalLine(dl, area.left, area.right, y, color);
    // Columns scrolled out of the area on either side get no line.
    for (int right : columnRights)
        if (right - 1 >= area.left && right - 1 < area.right) verticalLine(dl, right - 1, area.top, area.bottom, color);
}

void drawHorizontalSeparator(ImDrawList& dl, int x0, int x1, int y) {
    horizontalLine(dl, x0, x1, y, palette::buttonShadow);
    horizontalLine(dl, x0, x1, y + 1, palette::buttonHighlight);
}

void drawVerticalSeparator(ImDrawList& dl, int x, int y0, int y1) {
    verticalLine(dl, x, y0, y1, palette::buttonShadow);
    verticalLine(dl, x + 1, y0, y1, palette::buttonHighlight);
}

}  // namespace vclimgui
