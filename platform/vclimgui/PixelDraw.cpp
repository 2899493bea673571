/*
 * Reduces lines, frames and character pictures to filled rectangles, all painted by fillRect,
 * which skips empty ones. Callers can therefore pass lines of no length without a check.
 */
#include "vclimgui/PixelDraw.h"

#include <optional>

namespace vclimgui {

void fillRect(ImDrawList& dl, const Rect& r, ImU32 color) {
    if (!r.empty()) dl.AddRectFilled(r.topLeft(), r.bottomRight(), color);
}

void horizontalLine(ImDrawList& dl, int x0, int x1, int y, ImU32 color) { fillRect(dl, {x0, y, x1, y + 1}, color); }

void verticalLine(ImDrawList& dl, int x, int y0, int y1, ImU32 color) { fillRect(dl, {x, y0, x + 1, y1}, color); }

void frameRect(ImDrawList& dl, const Rect& r, ImU32 color) {
    if (r.empty()) return;
    horizontalLine(dl, r.left, r.right, r.top, color);
    horizontalLine(dl, r.left, r.right, r.bottom - 1, color);
    // The side lines leave the corners to the horizontal ones, so that a translucent colour is not
    // blended twice there.
    verticalLine(dl, r.left, r.top + 1, r.bottom - 1, color);
    verticalLine(dl, r.right - 1, r.top + 1, r.bottom - 1, color);
}

namespace {

std::optional<ImU32> colorOf(char c, PixelLegend legend) {
    // The first entry wins if a character is listed twice.
    for (const auto& [key, color] : legend)
        if (key == c) return color;
    return std::nullopt;
}

}  // namespace

void drawPixelArt(ImDrawList& dl, int x, int y, std::initializer_list<std::string_view> rows, PixelLegend legend) {
    int row = y;
    for (std::string_view line : rows) {
        std::size_t start = 0;
        while (start < line.size()) {
            std::size_t end = start + 1;
            while (end < line.size() && line[end] == line[start]) ++end;
            // With only 'a' in the legend, "aab" paints one rectangle over columns 0 and 1 and
            // leaves column 2 untouched.
            if (auto color = colorOf(line[start], legend))
                horizontalLine(dl, x + static_cast<int>(start), x + static_cast<int>(end), row, *color);
            start = end;
        }
        ++row;
    }
}

}  // namespace vclimgui
