// What edit boxes and memos share: the sunken box, its text area, tabs laid
// out as spaces, and the caret.
#pragma once

#include <string>
#include <string_view>

#include "Controls.h"
#include "Rect.h"
#include "Text.h"

namespace vclimgui {

// Draws the sunken edge and the background (the face colour when disabled)
// and returns the area inside the edge.
Rect drawTextBox(ImDrawList& dl, const TControl& control, const Rect& r);
// Where text goes in an area inside the edge: a small margin from it.
inline Rect textArea(const Rect& inside) {
    return {inside.left + 2, inside.top + 1, inside.right - 2, inside.bottom - 1};
}

// Tabs as spaces up to the next tab stop, every eight average characters of
// the font as the classic edit control sets them, so that tabbed columns
// line up within a space.
std::string expandTabs(ImFont& font, std::string_view text);

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color);

}  // namespace vclimgui
