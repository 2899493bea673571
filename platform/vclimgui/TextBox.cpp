#include "vclimgui/TextBox.h"

#include "vclimgui/Bevel.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

Rect drawTextBox(ImDrawList& dl, const TControl& control, const Rect& r) {
    const Rect inside = drawEdge(dl, r, Edge::Sunken);
    fillRect(dl, inside, control.IsEnabledChain() ? modelColor(control.GetColor()) : palette::buttonFace);
    return inside;
}

Rect textArea(TCustomEdit& control, const Rect& inside) {
    const Rect area{inside.left + 2, inside.top + 1, inside.right - 2, inside.bottom - 1};
    const TPoint origin = control.ClientOrigin();
    const TRect client{area.left - origin.X, area.top - origin.Y, area.right - origin.X, area.bottom - origin.Y};
    if (control.GetTextRect() != client) control.SetTextRect(client);
    return area;
}

TTextWidth widthIn(ImFont& font) {
    return [&font](std::string_view text) { return measureText(font, text).width; };
}

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color) {
    fillRect(dl, {x, top, x + 1, top + height}, color);
}

}  // namespace vclimgui
