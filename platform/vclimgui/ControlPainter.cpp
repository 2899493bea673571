/*
 * Walks a tree of controls depth first and draws each visible child over its desktop rectangle.
 * paintControls narrows the clip at every level and draws a control before its children, so they
 * land on top of it. paintControl finds the drawer by testing the control's dynamic type.
 */
#include "vclimgui/ControlPainter.h"

#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

// Kind is deduced from the drawer; a control of another kind gives false and draws nothing.
template <class Kind>
bool paintAs(PaintContext& ctx, TControl& control, const Rect& r, void (*paint)(PaintContext&, Kind&, const Rect&)) {
    auto* kind = dynamic_cast<Kind*>(&control);
    if (kind) paint(ctx, *kind, r);
    return kind != nullptr;
}

void paintControl(PaintContext& ctx, TControl& c, const Rect& r) {
    // The first match ends the chain, so a derived kind must stand before its base.
    if (paintAs(ctx, c, r, paintToolButton) || paintAs(ctx, c, r, paintToolBar) || paintAs(ctx, c, r, paintStatusBar) ||
        paintAs(ctx, c, r, paintTreeView) || paintAs(ctx, c, r, paintListView) || paintAs(ctx, c, r, paintMemo) ||
        paintAs(ctx, c, r, paintEdit) || paintAs(ctx, c, r, paintButton) || paintAs(ctx, c, r, paintCheckBox) ||
        paintAs(ctx, c, r, paintListBox) || paintAs(ctx, c, r, paintLabel) || paintAs(ctx, c, r, paintPanel) ||
        paintAs(ctx, c, r, paintSplitter) || paintAs(ctx, c, r, paintImage) || paintAs(ctx, c, r, paintProgressBar))
        return;
    // A windowed control of another kind shows at least its colour.
    if (dynamic_cast<TWinControl*>(&c)) fillRect(ctx.dl, r, modelColor(c.GetColor()));
}

}  // namespace

void paintControls(PaintContext& ctx, TWinControl& parent, const Rect& clip) {
    for (int i = 0; i < parent.GetControlCount(); ++i) {
        TControl& child = *parent.GetControl(i);
        if (!child.GetVisible()) continue;
        const Rect bounds = modelRect(child.ScreenRect());
        const Rect visible = bounds.intersected(clip);
        if (visible.empty()) continue;
        ctx.dl.PushClipRect(visible.topLeft(), visible.bottomRight(), true);
        // The drawer gets the full bounds, so a partly hidden control keeps its layout.
        paintControl(ctx, child, bounds);
        if (auto* window = dynamic_cast<TWinControl*>(&child)) paintControls(ctx, *window, visible);
        ctx.dl.PopClipRect();
    }
}

}  // namespace vclimgui
