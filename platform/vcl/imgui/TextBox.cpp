#include "TextBox.h"

#include "Bevel.h"
#include "ModelTypes.h"
#include "PixelDraw.h"

namespace vclimgui {

namespace {

constexpr int tabStop = 8;

}  // namespace

Rect drawTextBox(ImDrawList& dl, const TControl& control, const Rect& r) {
    const Rect inside = drawEdge(dl, r, Edge::Sunken);
    fillRect(dl, inside, control.IsEnabledChain() ? modelColor(control.GetColor()) : palette::buttonFace);
    return inside;
}

std::string expandTabs(std::string_view text) {
    std::string out;
    int column = 0;
    for (char c : text) {
        if (c == '\t') {
            const int spaces = tabStop - column % tabStop;
            out.append(static_cast<std::size_t>(spaces), ' ');
            column += spaces;
            continue;
        }
        out += c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
    }
    return out;
}

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color) {
    fillRect(dl, {x, top, x + 1, top + height}, color);
}

}  // namespace vclimgui
