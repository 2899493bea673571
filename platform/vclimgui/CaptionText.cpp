/*
 * Turns a caption into lines with their markers removed, then measures or draws them. Both paths
 * share the same parser, so line breaks and access letters are treated alike in each. Drawing
 * places the block vertically, then each line horizontally, and underlines the access letter by
 * measuring the text before and through it.
 */
#include "vclimgui/CaptionText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "vclimgui/ClassicPalette.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

struct CaptionLine {
    std::string text;
    // Counts bytes in the text after markers are removed, not in the caption; npos means no
    // underline.
    std::size_t accelerator = std::string::npos;  // byte offset of the underlined character
};

// Counts the UTF-8 continuation bytes after the first, so that an accented letter is underlined
// whole.
std::size_t characterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

CaptionLine parseLine(std::string_view line, bool accelerators) {
    CaptionLine parsed;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A lone '&' at the end of the line has nothing to mark and stays as text. Only the first
        // marked character is kept: "&Save && E&xit" becomes "Save & Exit" with the accelerator at
        // 0.
        if (accelerators && line[i] == '&' && i + 1 < line.size()) {
            ++i;
            if (line[i] != '&' && parsed.accelerator == std::string::npos) parsed.accelerator = parsed.text.size();
        }
        parsed.text += line[i];
    }
    return parsed;
}

std::vector<CaptionLine> parseCaption(std::string_view caption, bool accelerators) {
    std::vector<CaptionLine> lines;
    std::size_t start = 0;
    // Runs one step past the last character to close the final line. An empty caption therefore
    // gives one empty line, and a trailing break adds an empty line after it.
    for (std::size_t i = 0; i <= caption.size(); ++i) {
        if (i < caption.size() && caption[i] != '\r' && caption[i] != '\n') continue;
        lines.push_back(parseLine(caption.substr(start, i - start), accelerators));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
        if (i + 1 < caption.size() && caption[i] == '\r' && caption[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

// An extent larger than the room gives a negative offset when centred, so the text overhangs both
// sides: 130 in 100 starts at -15.
int aligned(int start, int room, int extent, HAlign a) {
    if (a == HAlign::Center) return start + (room - extent) / 2;
    return a == HAlign::Right ? start + room - extent : start;
}

int aligned(int start, int room, int extent, VAlign a) {
    if (a == VAlign::Center) return start + (room - extent) / 2;
    return a == VAlign::Bottom ? start + room - extent : start;
}

void drawLines(ImDrawList& dl, const Rect& bounds, const std::vector<CaptionLine>& lines, const TextStyle& style,
               int dx, int dy, ImU32 color) {
    ImFont& font = *style.font;
    const int lineHeight = static_cast<int>(std::ceil(font.FontSize));
    int y = aligned(bounds.top, bounds.height(), lineHeight * static_cast<int>(lines.size()), style.vAlign) + dy;
    // Each line is already positioned by its own x and y, so drawText must not align it a second
    // time.
    TextStyle plain = style;
    plain.color = color;
    plain.hAlign = HAlign::Left;
    plain.vAlign = VAlign::Top;
    for (const CaptionLine& line : lines) {
        const int width = measureText(font, line.text).width;
        const int x = aligned(bounds.left, bounds.width(), width, style.hAlign) + dx;
        drawText(dl, {x, y, x + width + 1, y + lineHeight}, line.text, plain);
        if (line.accelerator != std::string::npos) {
            const std::string_view text = line.text;
            const int from = measureText(font, text.substr(0, line.accelerator)).width;
            const int to =
                measureText(font, text.substr(0, line.accelerator + characterLength(text, line.accelerator))).width;
            const int baseline = y + static_cast<int>(std::lround(font.Ascent));
            // One pixel high, leaving the baseline row itself free.
            fillRect(dl, {x + from, baseline + 1, x + to, baseline + 2}, color);
        }
        y += lineHeight;
    }
}

}  // namespace

void drawCaption(ImDrawList& dl, const Rect& bounds, std::string_view caption, const CaptionLook& look) {
    if (!look.text.font) throw std::invalid_argument("drawCaption needs a font");
    if (bounds.empty() || caption.empty()) return;
    const std::vector<CaptionLine> lines = parseCaption(caption, look.accelerators);
    dl.PushClipRect(bounds.topLeft(), bounds.bottomRight(), true);
    if (look.disabled) {
        // The highlight copy goes first, one pixel right and down, so that the grey text covers it
        // where they overlap.
        drawLines(dl, bounds, lines, look.text, 1, 1, palette::buttonHighlight);
        drawLines(dl, bounds, lines, look.text, 0, 0, palette::grayText);
    } else {
        drawLines(dl, bounds, lines, look.text, 0, 0, look.text.color);
    }
    dl.PopClipRect();
}

Size measureCaption(ImFont& font, std::string_view caption, bool accelerators) {
    Size size;
    for (const CaptionLine& line : parseCaption(caption, accelerators)) {
        const Size s = measureText(font, line.text);
        size.width = std::max(size.width, s.width);
        size.height += s.height;
    }
    return size;
}

}  // namespace vclimgui
