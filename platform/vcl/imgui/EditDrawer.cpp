/*
 * Paints a one-line edit box: the sunken frame first, then the text and caret inside a clip
 * rectangle. Both are shifted by one scroll offset, worked out afresh on each paint from the
 * caret's position.
 */
#include "ControlDrawers.h"
#include "PaintContext.h"
#include "TextBox.h"

namespace vclimgui {

void paintEdit(PaintContext& ctx, TEdit& edit, const Rect& r) {
    const Rect area = textArea(drawTextBox(ctx.dl, edit, r));
    TextStyle style = controlText(ctx, edit);
    if (!edit.IsEnabledChain()) style.color = palette::grayText;
    ImFont& font = *style.font;
    const std::string& text = edit.GetText().str();
    const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(edit.GetCaretPos().Column), text.size());
    // Expanding the prefix before measuring puts the caret where the tabs really end. A caret at
    // 120 in an area 100 wide scrolls by 21 and lands on the last column, 99.
    const int caretX = measureText(font, expandTabs(font, std::string_view(text).substr(0, caret))).width;
    // The text slides left so that the caret stays in the box.
    const int scroll = std::max(0, caretX - area.width() + 1);
    const int lineHeight = measureText(font, "").height;
    const int top = area.top + (area.height() - lineHeight) / 2;

    ctx.dl.PushClipRect(area.topLeft(), area.bottomRight(), true);
    drawText(ctx.dl, {area.left - scroll, top, area.right, top + lineHeight}, expandTabs(font, text), style);
    if (showsFocus(edit)) drawCaret(ctx.dl, area.left - scroll + caretX, top, lineHeight, style.color);
    ctx.dl.PopClipRect();
}

}  // namespace vclimgui
