/*
 * Draws the parts that text controls have in common and turns tabs into spaces, so that measuring
 * and drawing can both work on plain text.
 */
#include "TextBox.h"

#include <algorithm>

#include "Bevel.h"
#include "ModelTypes.h"
#include "PixelDraw.h"

namespace vclimgui {

namespace {

constexpr int tabStopCharacters = 8;
constexpr std::string_view averageSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

Rect drawTextBox(ImDrawList& dl, const TControl& control, const Rect& r) {
    const Rect inside = drawEdge(dl, r, Edge::Sunken);
    fillRect(dl, inside, control.IsEnabledChain() ? modelColor(control.GetColor()) : palette::buttonFace);
    return inside;
}

std::string expandTabs(ImFont& font, std::string_view text) {
    if (text.find('\t') == std::string_view::npos) return std::string(text);
    // Integer division drops the fraction of the average width; the max calls below keep both
    // later divisors above zero.
    const int average = measureText(font, averageSample).width / static_cast<int>(averageSample.size());
    const int stop = std::max(tabStopCharacters * average, 1);
    const int space = std::max(measureText(font, " ").width, 1);
    std::string out;
    for (char c : text) {
        if (c != '\t') {
            out += c;
            continue;
        }
        const int x = measureText(font, out).width;
        // Text ending exactly on a stop moves to the following one, so a tab is never empty: with
        // stops every 48, x = 50 or x = 48 gives 96.
        const int next = (x / stop + 1) * stop;
        // Rounds up to whole spaces: 46 pixels at 4 a space take 12.
        out.append(static_cast<std::size_t>((next - x + space - 1) / space), ' ');
    }
    return out;
}

void drawCaret(ImDrawList& dl, int x, int top, int height, ImU32 color) {
    fillRect(dl, {x, top, x + 1, top + height}, color);
}

}  // namespace vclimgui
