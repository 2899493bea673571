/*
 * Measures, shortens, wraps and draws UTF-8 text in a font at that font's own size. Shortening and
 * wrapping first split the text into character boundaries, then add up advances between them, so a
 * cut lands on a boundary. The size of the whole text decides whether shortening is needed and
 * where drawing places the text. Nothing is kept between calls.
 */
#include "vclimgui/Text.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "vclimgui/PixelDraw.h"

namespace vclimgui {

Size measureText(ImFont& font, std::string_view utf8) {
    // FLT_MAX and a wrap width of zero leave the line unlimited. The width rounds up so that the
    // text fits in that many pixels; the height is the font size whatever the text, so empty text
    // still has a line's height.
    const ImVec2 size = font.CalcTextSizeA(font.FontSize, FLT_MAX, 0.0f, utf8.data(), utf8.data() + utf8.size());
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(font.FontSize))};
}

namespace {

// Where each character of the text starts, and after the last its end.
std::vector<const char*> characterStarts(std::string_view utf8) {
    std::vector<const char*> starts;
    const char* const end = utf8.data() + utf8.size();
    for (const char* at = utf8.data(); at < end;) {
        starts.push_back(at);
        unsigned int c = 0;
        const int length = ImTextCharFromUtf8(&c, at, end);
        // A step of zero would loop forever; stopping leaves the remaining bytes to the last
        // character.
        if (length <= 0) break;
        at += length;
    }
    // The closing entry makes character i run from starts[i] to starts[i + 1]. Characters of one
    // and two bytes give offsets 0, 1 and 3; empty text gives this entry alone.
    starts.push_back(end);
    return starts;
}

float advanceOf(ImFont& font, const char* at, const char* end) {
    unsigned int c = 0;
    ImTextCharFromUtf8(&c, at, end);
    // The table is indexed by code point, so one beyond its size must take the fallback advance
    // instead of reading past the end.
    return c < static_cast<unsigned int>(font.IndexAdvanceX.Size) ? font.IndexAdvanceX[static_cast<int>(c)]
                                                                  : font.FallbackAdvanceX;
}

// The text cut between characters to fit `width` with the dots, kept from
// its start or from its end.
std::string fitWithDots(ImFont& font, std::string_view utf8, int width, bool keepEnd) {
    if (measureText(font, utf8).width <= width) return std::string(utf8);
    constexpr std::string_view dots = "...";
    const int room = width - measureText(font, dots).width;
    // With room for exactly the dots, room is 0 and the dots stand alone; only a narrower width
    // gives an empty string.
    if (room < 0) return {};
    const std::vector<const char*> starts = characterStarts(utf8);
    const char* const end = utf8.data() + utf8.size();
    // The fonts advance by whole pixels, so the widths add up exactly.
    float advanced = 0.0f;
    const std::size_t last = starts.size() - 1;
    std::size_t kept = 0;
    for (; kept < last; ++kept) {
        // Keeping the end walks backwards from the last character. With a room of 41 and advances
        // of 8, five characters (40) are kept and the sixth (48) stops the loop, from either side.
        const char* at = keepEnd ? starts[last - kept - 1] : starts[kept];
        const float next = advanced + advanceOf(font, at, end);
        if (std::ceil(next) > static_cast<float>(room)) break;
        advanced = next;
    }
    if (keepEnd) return std::string(dots) + std::string(starts[last - kept], end);
    return std::string(utf8.data(), starts[kept]) + std::string(dots);
}

}  // namespace

std::string fitWithEllipsis(ImFont& font, std::string_view utf8, int width) {
    return fitWithDots(font, utf8, width, false);
}

std::string fitWithLeadingEllipsis(ImFont& font, std::string_view utf8, int width) {
    return fitWithDots(font, utf8, width, true);
}

// Greedy: each line takes characters while they fit, and gives back what
// follows its last blank when a character does not.
std::vector<std::string> wrapToWidth(ImFont& font, std::string_view utf8, int width) {
    const std::vector<const char*> starts = characterStarts(utf8);
    const char* const end = utf8.data() + utf8.size();
    std::vector<std::string> lines;
    std::size_t first = 0;  // of the line, among the characters
    const std::size_t count = starts.size() - 1;
    while (first < count) {
        float advanced = 0.0f;
        std::size_t next = first;
        std::size_t afterBlank = first;
        for (; next < count; ++next) {
            const float wider = advanced + advanceOf(font, starts[next], end);
            // The first character of a line is taken even when it is wider than the line. Without
            // that, a tiny width would never advance and the outer loop would not end.
            if (std::ceil(wider) > static_cast<float>(width) && next > first) break;
            advanced = wider;
            if (*starts[next] == ' ') afterBlank = next + 1;
        }
        // With room for four equal characters, "ab cd" stops at d and goes back to c, giving "ab "
        // and "cd". When the rest of the text fits, nothing is given back.
        if (next < count && afterBlank > first) next = afterBlank;
        lines.emplace_back(starts[first], starts[next]);
        first = next;
    }
    return lines;
}

namespace {

// An extent larger than the room gives a start before the rectangle when centred or right-aligned:
// room 20 and extent 30 centre at start - 5.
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
    // Checked before the empty cases, so a missing font is reported even when there is nothing to
    // draw.
    if (!style.font) throw std::invalid_argument("drawText needs a font");
    if (bounds.empty() || utf8.empty()) return;
    ImFont& font = *style.font;
    const Size size = measureText(font, utf8);
    const int x = place(bounds.left, bounds.width(), size.width, style.hAlign);
    const int y = place(bounds.top, bounds.height(), size.height, style.vAlign);

    // Intersected with the clip already in force, so text stays inside the enclosing area too. The
    // underline and strike-out are drawn before the matching pop and are clipped alike.
    dl.PushClipRect(bounds.topLeft(), bounds.bottomRight(), true);
    dl.AddText(&font, font.FontSize, ImVec2(static_cast<float>(x), static_cast<float>(y)), style.color, utf8.data(),
               utf8.data() + utf8.size());
    // Lines thicken only for large sizes.
    const int thickness = std::max(1, static_cast<int>(std::lround(font.FontSize / 16.0f)));
    // For size 13 and ascent 11 the baseline is y + 11, the underline starts at y + 12 and the
    // strike-out at y + 8, both one pixel thick.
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
