/*
 * Paints a splitter as a plain filled rectangle; the bevel goes on last, since the fill covers the
 * whole area.
 */
#include "vcl/ExtCtrls.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

void paintSplitter(PaintContext& ctx, TSplitter& splitter, const Rect& r) {
    fillRect(ctx.dl, r, modelColor(splitter.GetColor()));
    if (splitter.GetBeveled()) drawBevel(ctx.dl, r, Bevel::RaisedInner);
}
const DrawerRegistration splitterDrawer(paintSplitter);

}  // namespace vclimgui
