/*
 * Paints a panel from the outside in: background, outer bevel, border width, inner bevel, then the
 * caption in what is left. Each step works on the rectangle left by the one before, so their order
 * decides where everything lands.
 */
#include "vcl/ExtCtrls.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

Rect drawPanelBevel(ImDrawList& dl, Rect r, TBevelCut cut, int width) {
    // bvNone takes no room at all, while a cut that is neither raised nor lowered draws nothing
    // but still insets by the width.
    for (int i = 0; i < width && cut != bvNone; ++i) {
        if (cut == bvRaised) r = drawBevel(dl, r, palette::buttonHighlight, palette::buttonShadow);
        else if (cut == bvLowered) r = drawBevel(dl, r, palette::buttonShadow, palette::buttonHighlight);
        else r = r.inflated(-1);
    }
    return r;
}

}  // namespace

void paintPanel(PaintContext& ctx, TPanel& panel, const Rect& r) {
    fillRect(ctx.dl, r, modelColor(panel.GetColor()));
    Rect inside = drawPanelBevel(ctx.dl, r, panel.GetBevelOuter(), panel.GetBevelWidth());
    inside =
        drawPanelBevel(ctx.dl, inside.inflated(-panel.GetBorderWidth()), panel.GetBevelInner(), panel.GetBevelWidth());
    drawCaption(ctx.dl, inside, panel.GetCaption().str(),
                {.text = controlText(ctx, panel, hAlignOf(panel.GetAlignment())), .disabled = !panel.IsEnabledChain()});
}
const DrawerRegistration panelDrawer(paintPanel);

}  // namespace vclimgui
