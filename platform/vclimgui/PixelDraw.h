// Whole-pixel drawing over an ImGui draw list. Lines are filled rectangles
// rather than ImGui strokes, which would be anti-aliased across two pixels.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "vclimgui/Rect.h"

namespace vclimgui {

void fillRect(ImDrawList& dl, const Rect& r, ImU32 color);
// [x0, x1) on row y.
void horizontalLine(ImDrawList& dl, int x0, int x1, int y, ImU32 color);
// [y0, y1) in column x.
void verticalLine(ImDrawList& dl, int x, int y0, int y1, ImU32 color);
// A 1-px outline just inside r.
void frameRect(ImDrawList& dl, const Rect& r, ImU32 color);

// Which colour each character of a pixel picture stands for; characters not
// listed are transparent.
using PixelLegend = std::initializer_list<std::pair<char, ImU32>>;

// Paints a small picture given as rows of characters, with its top-left
// corner at (x, y). Runs of one colour in a row become one rectangle.
void drawPixelArt(ImDrawList& dl, int x, int y, std::initializer_list<std::string_view> rows, PixelLegend legend);

}  // namespace vclimgui
