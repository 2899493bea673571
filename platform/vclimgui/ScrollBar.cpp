#include "vclimgui/ScrollBar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "vclimgui/Bevel.h"
#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Glyphs.h"

namespace vclimgui {

namespace {

std::int64_t maxPosition(const ScrollBarParts& p) { return std::max<std::int64_t>(0, p.total - p.page); }

}  // namespace

ScrollBarParts layoutVerticalScrollBar(const Rect& bar, std::int64_t total, std::int64_t page, std::int64_t position) {
    if (total < 0 || page < 0 || total > maxScrollTotal)
        throw std::invalid_argument("scroll range " + std::to_string(total) + " with page " + std::to_string(page) +
                                    " is not valid");
    ScrollBarParts parts;
    parts.bar = bar;
    parts.total = total;
    parts.page = page;
    // Square buttons; a bar too short for two squares splits its height.
    const int button = std::min(bar.width(), std::max(0, bar.height() / 2));
    parts.upButton = {bar.left, bar.top, bar.right, bar.top + button};
    parts.downButton = {bar.left, bar.bottom - button, bar.right, bar.bottom};
    parts.track = {bar.left, parts.upButton.bottom, bar.right, parts.downButton.top};

    const int track = parts.track.height();
    if (!parts.enabled() || track < metrics::scrollThumbMinimum) return parts;
    const std::int64_t proportional = static_cast<std::int64_t>(track) * page / total;
    const int thumb = static_cast<int>(std::clamp<std::int64_t>(proportional, metrics::scrollThumbMinimum, track));
    const std::int64_t pos = std::clamp<std::int64_t>(position, 0, maxPosition(parts));
    const int offset = static_cast<int>((track - thumb) * pos / maxPosition(parts));
    parts.thumb = {bar.left, parts.track.top + offset, bar.right, parts.track.top + offset + thumb};
    return parts;
}

std::int64_t positionForThumbTop(const ScrollBarParts& parts, int thumbTop) {
    const int room = parts.track.height() - parts.thumb.height();
    if (parts.thumb.empty() || room <= 0) return 0;
    const std::int64_t offset = std::clamp(thumbTop - parts.track.top, 0, room);
    return (offset * maxPosition(parts) + room / 2) / room;
}

ScrollBarPart hitTest(const ScrollBarParts& parts, int x, int y) {
    if (!parts.bar.contains(x, y)) return ScrollBarPart::None;
    if (parts.upButton.contains(x, y)) return ScrollBarPart::UpButton;
    if (parts.downButton.contains(x, y)) return ScrollBarPart::DownButton;
    if (parts.thumb.empty()) return ScrollBarPart::None;
    if (parts.thumb.contains(x, y)) return ScrollBarPart::Thumb;
    return y < parts.thumb.top ? ScrollBarPart::PageUp : ScrollBarPart::PageDown;
}

namespace {

void drawArrowButton(ImDrawList& dl, const Rect& r, ArrowDirection direction, bool pressed, bool enabled) {
    if (r.empty()) return;
    Rect face = drawButton(dl, r, {.pressed = pressed});
    if (pressed) face = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    if (enabled) {
        drawArrow(dl, face, direction, palette::windowText);
        return;
    }
    // Disabled glyphs are embossed: a highlight copy one pixel down-right.
    drawArrow(dl, {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1}, direction, palette::buttonHighlight);
    drawArrow(dl, face, direction, palette::grayText);
}

}  // namespace

void drawVerticalScrollBar(ImDrawList& dl, const ScrollBarParts& parts, ScrollBarPart pressed,
                           const DitherBrush& dither) {
    const bool enabled = parts.enabled();
    drawArrowButton(dl, parts.upButton, ArrowDirection::Up, pressed == ScrollBarPart::UpButton, enabled);
    drawArrowButton(dl, parts.downButton, ArrowDirection::Down, pressed == ScrollBarPart::DownButton, enabled);
    fillDither(dl, parts.track, dither, palette::buttonHighlight, palette::buttonFace);
    if (parts.thumb.empty()) return;
    // The part of the track being paged through darkens while held.
    if (pressed == ScrollBarPart::PageUp)
        fillDither(dl, {parts.track.left, parts.track.top, parts.track.right, parts.thumb.top}, dither,
                   palette::windowFrame, palette::buttonShadow);
    if (pressed == ScrollBarPart::PageDown)
        fillDither(dl, {parts.track.left, parts.thumb.bottom, parts.track.right, parts.track.bottom}, dither,
                   palette::windowFrame, palette::buttonShadow);
    drawButton(dl, parts.thumb, {});
}

}  // namespace vclimgui
