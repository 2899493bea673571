/*
 * Frames the panel and centres its text vertically; top alignment, being the TextStyle default,
 * counts as no choice made.
 */
#include "vclimgui/StatusPanel.h"

#include "vclimgui/Bevel.h"

namespace vclimgui {

void drawStatusPanel(ImDrawList& dl, const Rect& r, std::string_view utf8, TextStyle style) {
    const Rect inside = drawBevel(dl, r, Bevel::SunkenOuter);
    if (style.vAlign == VAlign::Top) style.vAlign = VAlign::Center;
    drawText(dl, {inside.left + 2, inside.top, inside.right - 2, inside.bottom}, utf8, style);
}

}  // namespace vclimgui
