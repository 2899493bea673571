/*
 * Draws the small control glyphs from character grids in which each letter selects a colour and
 * dots have none assigned. Check boxes and radio buttons paint their edge and field first and the
 * mark last, so that it stays on top. Arrows and the close cross are centred in a box, while the
 * other glyphs take their top-left corner.
 */
#include "vclimgui/Glyphs.h"

#include "vclimgui/Bevel.h"
#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

void drawCheckMark(ImDrawList& dl, int x, int y, ImU32 color) {
    drawPixelArt(dl, x, y, {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."},
                 {{'#', color}});
}

void drawRadioDot(ImDrawList& dl, int x, int y, ImU32 color) {
    drawPixelArt(dl, x, y, {".##.", "####", "####", ".##."}, {{'#', color}});
}

void drawCheckBox(ImDrawList& dl, int x, int y, bool checked, bool enabled) {
    const Rect box{x, y, x + metrics::checkBoxSize, y + metrics::checkBoxSize};
    // The field fills the rectangle drawEdge hands back; a disabled box takes the button face
    // colour instead of white-paper window colour.
    fillRect(dl, drawEdge(dl, box, Edge::Sunken), enabled ? palette::window : palette::buttonFace);
    // The mark is 7 by 7 pixels, so from an offset of 3 it covers x + 3 to x + 9.
    if (checked) drawCheckMark(dl, x + 3, y + 3, enabled ? palette::windowText : palette::grayText);
}

void drawRadioButton(ImDrawList& dl, int x, int y, bool checked, bool enabled) {
    // The rings change colour on the anti-diagonal, like the square edges.
    drawPixelArt(dl, x, y,
                 {"....SSSS....", "..SSDDDDSS..", ".SDDWWWWDLH.", ".SDWWWWWWLH.", "SDWWWWWWWWLH", "SDWWWWWWWWLH",
                  "SDWWWWWWWWLH", "SDWWWWWWWWLH", ".SDWWWWWWLH.", ".SLLWWWWLLH.", "..HHLLLLHH..", "....HHHH...."},
                 {{'S', palette::buttonShadow},
                  {'D', palette::buttonDarkShadow},
                  {'H', palette::buttonHighlight},
                  {'L', palette::buttonLight},
                  {'W', enabled ? palette::window : palette::buttonFace}});
    // A 4-pixel dot in a 12-pixel ring needs (12 - 4) / 2 = 4 on both axes.
    if (checked) drawRadioDot(dl, x + 4, y + 4, enabled ? palette::windowText : palette::grayText);
}

namespace {

struct Corner {
    int x;
    int y;
};

// Top-left corner that centres a w x h glyph in box.
Corner centred(const Rect& box, int w, int h) {
    // An odd spare pixel goes to the right or bottom: a 7-wide glyph in a 16-wide box leaves 9,
    // split 4 and 5. A box smaller than the glyph gives a negative offset, so the glyph overhangs.
    return {box.left + (box.width() - w) / 2, box.top + (box.height() - h) / 2};
}

}  // namespace

void drawArrow(ImDrawList& dl, const Rect& box, ArrowDirection direction, ImU32 color) {
    const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    // These sizes must match the grids below, 7 by 4 upright and 4 by 7 sideways, or the arrows
    // sit off centre.
    const auto [x, y] = vertical ? centred(box, 7, 4) : centred(box, 4, 7);
    switch (direction) {
    case ArrowDirection::Up:
        drawPixelArt(dl, x, y, {"...#...", "..###..", ".#####.", "#######"}, {{'#', color}});
        return;
    case ArrowDirection::Down:
        drawPixelArt(dl, x, y, {"#######", ".#####.", "..###..", "...#..."}, {{'#', color}});
        return;
    case ArrowDirection::Left:
        drawPixelArt(dl, x, y, {"...#", "..##", ".###", "####", ".###", "..##", "...#"}, {{'#', color}});
        return;
    case ArrowDirection::Right:
        drawPixelArt(dl, x, y, {"#...", "##..", "###.", "####", "###.", "##..", "#..."}, {{'#', color}});
        return;
    }
}

void drawExpandArrow(ImDrawList& dl, const Rect& box, bool expanded, ImU32 color) {
    drawArrow(dl, box, expanded ? ArrowDirection::Down : ArrowDirection::Right, color);
}

void drawCloseCross(ImDrawList& dl, const Rect& box, ImU32 color) {
    // The cross is 8 wide but 7 high, as its strokes are two pixels across and meet in a single
    // row.
    const auto [x, y] = centred(box, 8, 7);
    drawPixelArt(dl, x, y, {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"},
                 {{'#', color}});
}

}  // namespace vclimgui
