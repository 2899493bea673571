#include "vcl/StdCtrls.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/TextBox.h"

namespace vclimgui {

void paintEdit(PaintContext& ctx, TEdit& edit, const Rect& r) {
    const Rect area = textArea(edit, drawTextBox(ctx.dl, edit, r));
    TextStyle style = controlText(ctx, edit);
    if (!edit.IsEnabledChain()) style.color = palette::grayText;
    const TEditLine line(edit.GetText().str(), widthIn(*style.font));
    // The text slides left so that the caret stays in the box, as far as
    // the model reckons a click's column with.
    const int left = area.left - edit.GetScrollX();
    const int lineHeight = edit.GetLineHeight();
    const int top = area.top + (area.height() - lineHeight) / 2;

    ctx.dl.PushClipRect(area.topLeft(), area.bottomRight(), true);
    drawTextRow(ctx.dl, {left, top, area.right, top + lineHeight}, line, 0, 0, style, shownSelection(edit));
    if (showsFocus(edit))
        drawCaret(ctx.dl, left + line.CaretX(edit.GetCaretPos().Column), top, lineHeight, style.color);
    ctx.dl.PopClipRect();
}
const DrawerRegistration editDrawer(paintEdit);

}  // namespace vclimgui
