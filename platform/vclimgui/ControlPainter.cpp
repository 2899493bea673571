/*
 * Walks a control tree depth first, painting each visible child with its class's drawer and then
 * that child's own children over it.
 */
#include "vclimgui/ControlPainter.h"

#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

// A windowed control of a kind without a drawer of its own shows at least
// its colour.
void paintWindowed(PaintContext& ctx, TWinControl& control, const Rect& r) {
    fillRect(ctx.dl, r, modelColor(control.GetColor()));
}
// Registered for TWinControl, so the ancestor walk reaches it only when no class nearer the
// control has a drawer.
const DrawerRegistration windowedDrawer(paintWindowed);

void paintControl(PaintContext& ctx, TControl& c, const Rect& r) {
    if (const ControlDrawer* drawer = drawerFor(c.ClassType())) drawer->paint(ctx, c, r);
}

}  // namespace

void paintControls(PaintContext& ctx, TWinControl& parent, const Rect& clip) {
    for (int i = 0; i < parent.GetControlCount(); ++i) {
        TControl& child = *parent.GetControl(i);
        if (!child.GetVisible()) continue;
        const Rect bounds = modelRect(child.ScreenRect());
        // The clip narrows level by level: a child spanning 0 to 100 in a clip from 50 to 200
        // leaves 50 to 100.
        const Rect visible = bounds.intersected(clip);
        if (visible.empty()) continue;
        ctx.dl.PushClipRect(visible.topLeft(), visible.bottomRight(), true);
        paintControl(ctx, child, bounds);
        if (auto* window = dynamic_cast<TWinControl*>(&child)) paintControls(ctx, *window, visible);
        ctx.dl.PopClipRect();
    }
}

}  // namespace vclimgui
