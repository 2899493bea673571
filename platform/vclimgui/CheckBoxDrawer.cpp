/*
 * Paints a check box from back to front: background, box on one side, caption in the remaining
 * width, then a focus rectangle sized to the caption.
 */
#include "vcl/StdCtrls.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Glyphs.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

constexpr int boxGap = 4;  // between the box and its caption

}  // namespace

void paintCheckBox(PaintContext& ctx, TCheckBox& box, const Rect& r) {
    fillRect(ctx.dl, r, modelColor(box.GetColor()));
    const bool enabled = box.IsEnabledChain();
    const bool textRight = box.GetAlignment() != taLeftJustify;
    const int size = metrics::checkBoxSize;
    const int boxLeft = textRight ? r.left : r.right - size;
    // An odd spare pixel goes below the box: 5 spare rows leave 2 above and 3 below.
    drawCheckBox(ctx.dl, boxLeft, r.top + (r.height() - size) / 2, box.GetChecked(), enabled);

    const Rect text = textRight ? Rect{r.left + size + boxGap, r.top, r.right, r.bottom}
                                : Rect{r.left, r.top, r.right - size - boxGap, r.bottom};
    const TextStyle style = controlText(ctx, box);
    drawCaption(ctx.dl, text, box.GetCaption().str(), {.text = style, .disabled = !enabled});
    if (!showsFocus(box) || box.GetCaption().IsEmpty()) return;
    // Passing true matches the accelerators default drawCaption used above, so '&' marks don't
    // widen the rectangle.
    const Size extent = measureCaption(*style.font, box.GetCaption().str(), true);
    const int top = text.top + (text.height() - extent.height) / 2;
    // One pixel outside the text block, cut to the control when the caption is too long.
    drawFocusRect(ctx.dl,
                  Rect{text.left - 1, top - 1, text.left + extent.width + 1, top + extent.height + 1}.intersected(r),
                  palette::windowText);
}
// Constructed during static initialisation, before any painting.
const DrawerRegistration checkBoxDrawer(paintCheckBox);

}  // namespace vclimgui
