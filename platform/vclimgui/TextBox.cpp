/*
 * Supplies the steps for painting an edit control. The rectangle drawTextBox returns is the one
 * textArea expects, and textArea's result is where rows belong. drawTextRow paints a row in its
 * normal colour first, then covers the selected part with the highlight and paints the text again
 * there.
 */
#include "vclimgui/TextBox.h"

#include "vclimgui/Bevel.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

Rect drawTextBox(ImDrawList& dl, const TControl& control, const Rect& r) {
    const Rect inside = drawEdge(dl, r, Edge::Sunken);
    fillRect(dl, inside, control.IsEnabledChain() ? modelColor(control.GetColor()) : palette::buttonFace);
    return inside;
}

Rect textArea(TCustomEdit& control, const Rect& inside) {
    const Rect area{inside.left + 2, inside.top + 1, inside.right - 2, inside.bottom - 1};
    const TPoint origin = control.ClientOrigin();
    // Desktop to client coordinates: a left of 105 with the origin at 100 becomes 5.
    const TRect client{area.left - origin.X, area.top - origin.Y, area.right - origin.X, area.bottom - origin.Y};
    if (control.GetTextRect() != client) control.SetTextRect(client);
    return area;
}

TTextWidth widthIn(ImFont& font) {
    return [&font](std::string_view text) { return measureText(font, text).width; };
}

std::optional<TextSelection> shownSelection(const TCustomEdit& control) {
    if (!control.HasSelection() || !showsFocus(control)) return std::nullopt;
    return TextSelection{control.GetSelStart(), control.GetSelEnd()};
}

namespace {

// Where a selection end falls across a row: before it (-1), in it, or after it (1).
int sideOf(const TEditLine& line, int lineIndex, int row, TCaretPos end, int& x) {
    if (end.Line != lineIndex) return end.Line < lineIndex ? -1 : 1;
    const int endRow = line.RowOf(end.Column);
    if (endRow != row) return endRow < row ? -1 : 1;
    x = line.CaretX(end.Column);
    return 0;
}

}  // namespace

// The selected span is counted from r's left edge, so the style has to be left-aligned for the
// highlight to meet its characters.
void drawTextRow(ImDrawList& dl, const Rect& r, const TEditLine& line, int lineIndex, int row, const TextStyle& style,
                 const std::optional<TextSelection>& selection) {
    const std::string_view text = line.RowText(row);
    drawText(dl, r, text, style);
    if (!selection) return;
    const int width = measureText(*style.font, text).width;
    // These defaults cover the whole row, which is right for a selection that starts before it and
    // ends after it.
    int left = 0;
    int right = width;
    if (sideOf(line, lineIndex, row, selection->start, left) > 0) return;
    const int endSide = sideOf(line, lineIndex, row, selection->end, right);
    if (endSide < 0) return;
    // Only the last row of a wrapped line gets the extra blank, which also makes an empty line
    // inside a selection visible.
    if (endSide > 0 && selection->end.Line > lineIndex && row == line.RowCount() - 1)
        right += measureText(*style.font, " ").width;
    if (right <= left) return;
    const Rect span{r.left + left, r.top, r.left + right, r.bottom};
    fillRect(dl, span, palette::highlight);
    TextStyle selected = style;
    selected.color = palette::highlightText;
    dl.PushClipRect(span.topLeft(), span.bottomRight(), true);
    // Redraws the whole row from the same origin and lets the clip pick the part, so the glyphs
    // land exactly on the first drawing.
    drawText(dl, r, text, selected);
    dl.PopClipRect();
}

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color) {
    fillRect(dl, {x, top, x + 1, top + height}, color);
}

}  // namespace vclimgui
