// What edit boxes and memos share: the sunken box, its text area, which the
// model is told so that its clicks land where the text is drawn, widths for
// the model's layout of the text, and the caret.
#pragma once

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

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color);

}  // namespace vclimgui
