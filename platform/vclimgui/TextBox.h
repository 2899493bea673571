// What edit boxes and memos share: the sunken box, its text area, which the
// model is told so that its clicks land where the text is drawn, widths for
// the model's layout of the text, a row of text with its selected part, and
// the caret.
#pragma once

#include <optional>

#include "vcl/EditLayout.h"
#include "vcl/StdCtrls.h"
#include "vclimgui/Rect.h"
#include "vclimgui/Text.h"

namespace vclimgui {

// Draws the sunken edge and the background (the face colour when disabled)
// and returns the area inside the edge.
Rect drawTextBox(ImDrawList& dl, const TControl& control, const Rect& r);
// Where text goes in an area inside the edge: a small margin from it. The
// control hears of it in its client coordinates.
Rect textArea(TCustomEdit& control, const Rect& inside);

// Widths of text in the face, for TEditLine.
TTextWidth widthIn(ImFont& font);

// The selection's ends in text order.
struct TextSelection {
    TCaretPos start;
    TCaretPos end;
};
// The selection a control shows: only while it shows the focus, as the
// classic edit control hides it otherwise.
std::optional<TextSelection> shownSelection(const TCustomEdit& control);

// One drawn row of a line, starting at `r`'s left: the text, and over the
// part the selection covers the highlight with the text in its colour. A
// selection that runs on past the line's end covers a blank's width more.
void drawTextRow(ImDrawList& dl, const Rect& r, const TEditLine& line, int lineIndex, int row, const TextStyle& style,
                 const std::optional<TextSelection>& selection);

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color);

}  // namespace vclimgui
