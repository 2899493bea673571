/*
 * Finds what lies under a desktop point. The forms are searched from the last to the first, and
 * the first visible one that holds the point is split into the same parts the painter draws.
 */
#include "vclimgui/HitTest.h"

#include "vcl/ControlsAt.h"
#include "vclimgui/FormGeometry.h"
#include "vclimgui/MenuGeometry.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/ModelTypes.h"

namespace vclimgui {

namespace {

Hit hitForm(TCustomForm& form, int x, int y, ModelFonts& fonts) {
    Hit hit;
    hit.form = &form;
    // A form that takes no input still covers those behind it, so the search ends here with no
    // control or item.
    if (!Screen->AcceptsInput(&form)) {
        hit.part = Hit::Part::Inert;
        return hit;
    }
    const FormParts parts = formParts(form);
    // The close box is tested before the title bar, which would otherwise claim its clicks as
    // Caption.
    if (parts.client.contains(x, y)) {
        hit.part = Hit::Part::Client;
        hit.control = ControlAt(form, {x, y});
    } else if (parts.closeBox.contains(x, y)) {
        hit.part = Hit::Part::CloseBox;
    } else if (parts.menuBar.contains(x, y)) {
        hit.part = Hit::Part::MenuBar;
        for (const MenuEntry& e : layoutMenuBar(*form.GetMenu()->GetItems(), parts.menuBar, fonts.systemFace()))
            if (e.rect.contains(x, y)) hit.menuItem = e.item;
    } else if (parts.titleBar.contains(x, y)) {
        hit.part = Hit::Part::Caption;
    } else {
        hit.part = Hit::Part::Frame;
        // Edges are asked for relative to the client origin, so with the origin at 104 a point at
        // 101 becomes -3.
        const TPoint origin = form.ClientOrigin();
        hit.edges = form.FrameEdgesAt(x - origin.X, y - origin.Y);
    }
    return hit;
}

}  // namespace

Hit hitTest(int x, int y, ModelFonts& fonts) {
    for (int i = Screen->GetFormCount() - 1; i >= 0; --i) {
        TCustomForm* form = Screen->GetForm(i);
        if (form->GetVisible() && modelRect(form->BoundsRect()).contains(x, y)) return hitForm(*form, x, y, fonts);
    }
    return {};
}

}  // namespace vclimgui
