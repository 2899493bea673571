/*
 * Paints a label by laying its caption over an optional background fill, using the label's own
 * alignment, layout and enabled state.
 */
#include "vcl/StdCtrls.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

VAlign vAlignOf(TTextLayout layout) {
    return layout == tlCenter ? VAlign::Center : layout == tlBottom ? VAlign::Bottom : VAlign::Top;
}

}  // namespace

void paintLabel(PaintContext& ctx, TLabel& label, const Rect& r) {
    // The fill must precede the caption, which it would otherwise cover. A transparent label
    // leaves whatever was painted beneath it visible.
    if (!label.GetTransparent()) fillRect(ctx.dl, r, modelColor(label.GetColor()));
    drawCaption(ctx.dl, r, label.GetCaption().str(),
                {.text = controlText(ctx, label, hAlignOf(label.GetAlignment()), vAlignOf(label.GetLayout())),
                 .accelerators = label.GetShowAccelChar(),
                 .disabled = !label.IsEnabledChain()});
}
const DrawerRegistration labelDrawer(paintLabel);

}  // namespace vclimgui
