/*
 * Measures, shortens and draws single-line text in an ImGui font. drawText places text by the size
 * measureText gives and reuses that width for the underline and strike-out, so the lines match the
 * text. fitWithEllipsis only returns a string; drawing it is left to the caller.
 */
#include "vclimgui/Text.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "vclimgui/PixelDraw.h"

namespace vclimgui {

Size measureText(ImFont& font, std::string_view utf8) {
    const ImVec2 size = font.CalcTextSizeA(font.FontSize, FLT_MAX, 0.0f, utf8.data(), utf8.data() + utf8.size());
    // The height comes from the font size alone, so empty text still measures a full line.
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(font.FontSize))};
}

std::string fitWithEllipsis(ImFont& font, std::string_view utf8, int width) {
    if (measureText(font, utf8).width <= width) return std::string(utf8);
    constexpr std::string_view dots = "...";
    // What is left for the prefix: a width of 50 with dots 9 wide leaves 41.
    const int room = width - measureText(font, dots).width;
    if (room < 0) return {};
    // The fonts advance by whole pixels, so the prefix widths add up exactly.
    float advanced = 0.0f;
    const char* const begin = utf8.data();
    const char* const end = begin + utf8.size();
    const char* cut = begin;
    while (cut < end) {
        unsigned int c = 0;
        const int length = ImTextCharFromUtf8(&c, cut, end);
        // Each pass must move cut forward, or the loop would not end.
        if (length <= 0) break;
        const float next =
            advanced + (c < static_cast<unsigned int>(font.IndexAdvanceX.Size) ? font.IndexAdvanceX[static_cast<int>(c)]
                                                                               : font.FallbackAdvanceX);
        // cut still points at the start of the character that did not fit, so a multi-byte
        // sequence is never split.
        if (std::ceil(next) > static_cast<float>(room)) break;
        advanced = next;
        cut += length;
    }
    return std::string(begin, cut) + std::string(dots);
}

namespace {

// An extent larger than the room gives a start before the area: room 10 and extent 20, centred,
// begin 5 pixels early, and both ends get clipped.
int place(int start, int room, int extent, HAlign a) {
    if (a == HAlign::Center) return start + (room - extent) / 2;
    return a == HAlign::Right ? start + room - extent : start;
}

int place(int start, int room, int extent, VAlign a) {
    if (a == VAlign::Center) return start + (room - extent) / 2;
    return a == VAlign::Bottom ? start + room - extent : start;
}

}  // namespace

void drawText(ImDrawList& dl, const Rect& bounds, std::string_view utf8, const TextStyle& style) {
    if (!style.font) throw std::invalid_argument("drawText needs a font");
    if (bounds.empty() || utf8.empty()) return;
    ImFont& font = *style.font;
    const Size size = measureText(font, utf8);
    const int x = place(bounds.left, bounds.width(), size.width, style.hAlign);
    const int y = place(bounds.top, bounds.height(), size.height, style.vAlign);

    // Intersects with the clip already in force, so a caller's narrower clip still holds. The
    // underline and strike-out are drawn before the pop and are clipped too.
    dl.PushClipRect(bounds.topLeft(), bounds.bottomRight(), true);
    dl.AddText(&font, font.FontSize, ImVec2(static_cast<float>(x), static_cast<float>(y)), style.color, utf8.data(),
               utf8.data() + utf8.size());
    // Lines thicken only for large sizes.
    const int thickness = std::max(1, static_cast<int>(std::lround(font.FontSize / 16.0f)));
    const int baseline = y + static_cast<int>(std::lround(font.Ascent));
    if (style.underline) fillRect(dl, {x, baseline + 1, x + size.width, baseline + 1 + thickness}, style.color);
    if (style.strikeOut) {
        // Through the middle of the lower-case letters.
        const int middle = baseline - static_cast<int>(std::lround(font.Ascent * 0.3f));
        fillRect(dl, {x, middle, x + size.width, middle + thickness}, style.color);
    }
    dl.PopClipRect();
}

}  // namespace vclimgui
