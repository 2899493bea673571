/*
 * Computes the desktop rectangles of a form from the top down: a running y starts inside the
 * frame, moves past the caption when the border style has one, and then places the menu bar. The
 * client rectangle comes from the model's own origin and size instead of from y. Parts the form
 * lacks keep their default rectangle.
 */
#include "vclimgui/FormGeometry.h"

#include "vcl/Menus.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/TitleBar.h"

namespace vclimgui {

namespace {

constexpr int iconSize = 16;

bool showsIcon(const TCustomForm& form) {
    const TFormBorderStyle style = form.GetBorderStyle();
    return (style == bsSingle || style == bsSizeable) && form.GetBorderIcons().Contains(biSystemMenu) &&
           !form.GetIcon()->Empty();
}

}  // namespace

bool hasMenuBar(const TCustomForm& form) { return form.GetMenu() && form.GetMenu()->GetItems()->GetCount() > 0; }

FormParts formParts(const TCustomForm& form) {
    FormParts parts;
    parts.outer = modelRect(form.BoundsRect());
    parts.frame = TCustomForm::FrameWidth(form.GetBorderStyle());
    const TPoint origin = form.ClientOrigin();
    const TRect client = form.GetClientRect();
    parts.client = {origin.X, origin.Y, origin.X + client.Width(), origin.Y + client.Height()};

    const int inner = parts.outer.left + parts.frame;
    const int innerRight = parts.outer.right - parts.frame;
    int y = parts.outer.top + parts.frame;
    // The bar is one pixel shorter than the caption, while y advances by the full height: a
    // caption of 19 at y = 4 gives a bar from 4 to 22 and a menu bar at 23.
    if (const int caption = TCustomForm::CaptionBarHeight(form.GetBorderStyle()); caption > 0) {
        // The bar, then a line of the frame's colour.
        parts.titleBar = {inner, y, innerRight, y + caption - 1};
        y += caption;
        if (form.GetBorderIcons().Contains(biSystemMenu)) parts.closeBox = titleBarCloseBox(parts.titleBar);
        if (showsIcon(form)) {
            const int top = parts.titleBar.top + (parts.titleBar.height() - iconSize) / 2;
            parts.icon = {inner + 1, top, inner + 1 + iconSize, top + iconSize};
        }
    }
    if (hasMenuBar(form)) parts.menuBar = {inner, y, innerRight, y + TCustomForm::MenuBarHeight};
    return parts;
}

}  // namespace vclimgui
