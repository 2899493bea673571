/*
 * Lays out a scroll bar, finds the part under a point, maps a dragged thumb back to a position and
 * draws the bar. layoutScrollBar puts everything the others read into a ScrollBarParts, so a
 * changed range or position needs a new layout. An empty thumb means there is nothing to drag, and
 * hitTest, positionForThumb and drawScrollBar each test for it. The small axis helpers let the
 * same arithmetic serve both directions.
 */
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

// Zero when everything fits on one page, so callers that divide by it must first know that the bar
// is enabled.
std::int64_t maxPosition(const ScrollBarParts& p) { return std::max<std::int64_t>(0, p.total - p.page); }

bool vertical(ScrollAxis axis) { return axis == ScrollAxis::Vertical; }

// Along the bar: where a rectangle starts and how long it is.
int startOf(const Rect& r, ScrollAxis axis) { return vertical(axis) ? r.top : r.left; }
int lengthOf(const Rect& r, ScrollAxis axis) { return vertical(axis) ? r.height() : r.width(); }
int thicknessOf(const Rect& r, ScrollAxis axis) { return vertical(axis) ? r.width() : r.height(); }

// The piece of the bar from `from` to `to` along it.
Rect span(const Rect& bar, ScrollAxis axis, int from, int to) {
    return vertical(axis) ? Rect{bar.left, from, bar.right, to} : Rect{from, bar.top, to, bar.bottom};
}

}  // namespace

ScrollBarParts layoutScrollBar(const Rect& bar, ScrollAxis axis, std::int64_t total, std::int64_t page,
                               std::int64_t position) {
    // The cap on total leaves room for the 64-bit products below: a track of up to 32767 pixels
    // times 2^48 still fits.
    if (total < 0 || page < 0 || total > maxScrollTotal)
        throw std::invalid_argument("scroll range " + std::to_string(total) + " with page " + std::to_string(page) +
                                    " is not valid");
    ScrollBarParts parts;
    parts.axis = axis;
    parts.bar = bar;
    parts.total = total;
    parts.page = page;
    // Square buttons; a bar too short for two squares splits its length.
    const int start = startOf(bar, axis);
    const int end = start + lengthOf(bar, axis);
    // A bar 16 thick and 20 long gets two buttons of 10 and an empty track.
    const int button = std::min(thicknessOf(bar, axis), std::max(0, lengthOf(bar, axis) / 2));
    parts.upButton = span(bar, axis, start, start + button);
    parts.downButton = span(bar, axis, end - button, end);
    parts.track = span(bar, axis, start + button, end - button);

    const int track = lengthOf(parts.track, axis);
    // Leaves the thumb empty. It also guards the divisions below: an enabled bar has page < total,
    // so neither total nor maxPosition is zero.
    if (!parts.enabled() || track < metrics::scrollThumbMinimum) return parts;
    const std::int64_t proportional = static_cast<std::int64_t>(track) * page / total;
    // With 250 of 1000 items visible, a track of 100 gives a thumb of 25, unless the minimum is
    // larger.
    const int thumb = static_cast<int>(std::clamp<std::int64_t>(proportional, metrics::scrollThumbMinimum, track));
    const std::int64_t pos = std::clamp<std::int64_t>(position, 0, maxPosition(parts));
    // Scales over the room the thumb leaves, so even a thumb held at the minimum size meets the
    // track's end at the last position. With a thumb of 25 in a track of 100, position 375 of 750
    // gives 75 * 375 / 750, or 37 after rounding down.
    const int offset = static_cast<int>((track - thumb) * pos / maxPosition(parts));
    const int thumbStart = start + button + offset;
    parts.thumb = span(bar, axis, thumbStart, thumbStart + thumb);
    return parts;
}

std::int64_t positionForThumb(const ScrollBarParts& parts, int thumbStart) {
    const int room = lengthOf(parts.track, parts.axis) - lengthOf(parts.thumb, parts.axis);
    // A thumb that fills the track has no room to move, and dividing by that room would fail.
    if (parts.thumb.empty() || room <= 0) return 0;
    const std::int64_t offset = std::clamp(thumbStart - startOf(parts.track, parts.axis), 0, room);
    // Adding half the room rounds to the nearest position. With room 75 and a last position of
    // 750, offset 37 gives 370, so a layout from 375 does not come back exactly: each pixel stands
    // for ten positions.
    return (offset * maxPosition(parts) + room / 2) / room;
}

ScrollBarPart hitTest(const ScrollBarParts& parts, int x, int y) {
    if (!parts.bar.contains(x, y)) return ScrollBarPart::None;
    if (parts.upButton.contains(x, y)) return ScrollBarPart::UpButton;
    if (parts.downButton.contains(x, y)) return ScrollBarPart::DownButton;
    // The buttons are still reported on a bar without a thumb, but its track has nothing to page
    // through.
    if (parts.thumb.empty()) return ScrollBarPart::None;
    if (parts.thumb.contains(x, y)) return ScrollBarPart::Thumb;
    // The point is in the track beside the thumb, so its place along the bar alone decides the
    // direction.
    const int along = vertical(parts.axis) ? y : x;
    return along < startOf(parts.thumb, parts.axis) ? ScrollBarPart::PageUp : ScrollBarPart::PageDown;
}

namespace {

void drawArrowButton(ImDrawList& dl, const Rect& r, ArrowDirection direction, bool pressed, bool enabled) {
    if (r.empty()) return;
    Rect face = drawButton(dl, r, {.pressed = pressed});
    // The arrow moves one pixel right and down with the pushed button.
    if (pressed) face = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    if (enabled) {
        drawArrow(dl, face, direction, palette::windowText);
        return;
    }
    // Disabled glyphs are embossed: a highlight copy one pixel down-right.
    drawArrow(dl, {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1}, direction, palette::buttonHighlight);
    // Drawn second, so the gray covers the highlight where the two overlap.
    drawArrow(dl, face, direction, palette::grayText);
}

}  // namespace

void drawScrollBar(ImDrawList& dl, const ScrollBarParts& parts, ScrollBarPart pressed, const DitherBrush& dither) {
    const bool enabled = parts.enabled();
    const ScrollAxis axis = parts.axis;
    drawArrowButton(dl, parts.upButton, vertical(axis) ? ArrowDirection::Up : ArrowDirection::Left,
                    pressed == ScrollBarPart::UpButton, enabled);
    drawArrowButton(dl, parts.downButton, vertical(axis) ? ArrowDirection::Down : ArrowDirection::Right,
                    pressed == ScrollBarPart::DownButton, enabled);
    // The order matters: the whole track first, the darker paged stretch over it, the thumb last.
    fillDither(dl, parts.track, dither, palette::buttonHighlight, palette::buttonFace);
    if (parts.thumb.empty()) return;
    // The part of the track being paged through darkens while held.
    const int trackStart = startOf(parts.track, axis);
    const int trackEnd = trackStart + lengthOf(parts.track, axis);
    const int thumbStart = startOf(parts.thumb, axis);
    const int thumbEnd = thumbStart + lengthOf(parts.thumb, axis);
    if (pressed == ScrollBarPart::PageUp)
        fillDither(dl, span(parts.track, axis, trackStart, thumbStart), dither, palette::windowFrame,
                   palette::buttonShadow);
    if (pressed == ScrollBarPart::PageDown)
        fillDither(dl, span(parts.track, axis, thumbEnd, trackEnd), dither, palette::windowFrame,
                   palette::buttonShadow);
    drawButton(dl, parts.thumb, {});
}

}  // namespace vclimgui
