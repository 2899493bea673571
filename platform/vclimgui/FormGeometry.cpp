#include "vclimgui/FormGeometry.h"

#include "vcl/Menus.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/TitleBar.h"

namespace vclimgui {

namespace {

constexpr int iconSize = 16;
// Along each side, this far from a corner grabs the corner.
constexpr int cornerReach = 16;

bool showsIcon(const TCustomForm& form) {
    const TFormBorderStyle style = form.GetBorderStyle();
    return (style == bsSingle || style == bsSizeable) && form.GetBorderIcons().Contains(biSystemMenu) &&
           !form.GetIcon()->Empty();
}

}  // namespace

bool hasMenuBar(const TCustomForm& form) { return form.GetMenu() && form.GetMenu()->GetItems()->GetCount() > 0; }

bool isSizeable(const TCustomForm& form) {
    return form.GetBorderStyle() == bsSizeable || form.GetBorderStyle() == bsSizeToolWin;
}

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

int frameEdgesAt(const FormParts& parts, int x, int y) {
    const Rect& o = parts.outer;
    if (!o.contains(x, y) || o.inflated(-parts.frame).contains(x, y)) return 0;
    int edges = 0;
    const bool nearLeft = x < o.left + cornerReach;
    const bool nearRight = x >= o.right - cornerReach;
    const bool nearTop = y < o.top + cornerReach;
    const bool nearBottom = y >= o.bottom - cornerReach;
    if (x < o.left + parts.frame || ((nearTop || nearBottom) && nearLeft)) edges |= edgeLeft;
    if (x >= o.right - parts.frame || ((nearTop || nearBottom) && nearRight)) edges |= edgeRight;
    if (y < o.top + parts.frame || ((nearLeft || nearRight) && nearTop)) edges |= edgeTop;
    if (y >= o.bottom - parts.frame || ((nearLeft || nearRight) && nearBottom)) edges |= edgeBottom;
    return edges;
}

}  // namespace vclimgui
