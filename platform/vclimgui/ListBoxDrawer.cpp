/*
 * Paints a list box and keeps its scroll position in step with the model. The model's top row goes
 * into the scroll view before drawing, the view takes scroll input while it draws the rows, and
 * the resulting top row goes back afterwards. What must last between frames sits in the row view
 * kept for the control.
 */
#include "vcl/StdCtrls.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

void paintListBox(PaintContext& ctx, TListBox& box, const Rect& r) {
    const Rect inside = drawEdge(ctx.dl, r, Edge::Sunken);
    fillRect(ctx.dl, inside, modelColor(box.GetColor()));
    const TStrings& items = *box.GetItems();
    RowView& rows = ctx.views.of(box);
    VirtualScrollView& view = rows.scroll;
    view.layout(inside, items.GetCount(), box.GetItemHeight());
    // The model keeps the top row; the selection is followed when it moves.
    view.scroller().scrollTo(box.GetTopIndex());
    // Scrolling only when the index changed lets the user scroll the selected row out of sight
    // without being pulled back each frame. Clearing the selection is recorded too, so picking the
    // same row again scrolls to it.
    if (box.GetItemIndex() != rows.followed && box.GetItemIndex() >= 0) view.scrollIntoView(box.GetItemIndex());
    rows.followed = box.GetItemIndex();

    const bool enabled = box.IsEnabledChain();
    const bool focused = showsFocus(box);
    TextStyle style = controlText(ctx, box);
    view.draw(ctx.dl, ctx.pointer.scrollInput(box, ctx.time), ctx.dither, [&](std::int64_t row, const Rect& rowRect) {
        const bool selected = row == box.GetItemIndex();
        if (selected) fillRect(ctx.dl, rowRect, palette::highlight);
        style.color = !enabled   ? palette::grayText
                      : selected ? palette::highlightText
                                 : modelColor(box.GetFont()->GetColor());
        drawText(ctx.dl, {rowRect.left + 2, rowRect.top, rowRect.right, rowRect.bottom},
                 items[static_cast<int>(row)].str(), style);
        // With nothing selected, the first row shows where the keys start.
        if (focused && selected) drawFocusRect(ctx.dl, rowRect, palette::highlightText);
        else if (focused && row == 0 && box.GetItemIndex() < 0) drawFocusRect(ctx.dl, rowRect, palette::windowText);
    });
    // Read after drawing, since scroll input may have moved the view, and written only when it
    // differs.
    if (view.scroller().topRow() != box.GetTopIndex()) box.SetTopIndex(static_cast<int>(view.scroller().topRow()));
}
const DrawerRegistration listBoxDrawer(paintListBox);

}  // namespace vclimgui
