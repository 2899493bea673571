// Text in a caller-given font and colour, clipped to a rectangle. The
// underline and strike-out of a model font are drawn as lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vclimgui/Rect.h"

namespace vclimgui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    ImFont* font = nullptr;  // required
    ImU32 color = 0;         // never taken from the ImGui style
    bool underline = false;
    bool strikeOut = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

// Single-line UTF-8 text; whatever falls outside bounds is clipped.
void drawText(ImDrawList& dl, const Rect& bounds, std::string_view utf8, const TextStyle& style);
// Width and line height of single-line text in the font.
Size measureText(ImFont& font, std::string_view utf8);
// The text if it fits `width` pixels; otherwise as much of it as fits with
// "..." after it, cut between characters (nothing when not even the dots fit).
std::string fitWithEllipsis(ImFont& font, std::string_view utf8, int width);
// The same with "..." before as much of its end as fits.
std::string fitWithLeadingEllipsis(ImFont& font, std::string_view utf8, int width);
// The text in lines that each fit `width` pixels, broken after blanks, a
// word wider than a line between its characters; the lines, joined, are
// the text again.
std::vector<std::string> wrapToWidth(ImFont& font, std::string_view utf8, int width);

}  // namespace vclimgui
