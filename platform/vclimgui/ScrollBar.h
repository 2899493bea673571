// A classic scroll bar, vertical or horizontal: its layout from a scroll
// range, hit-testing, the thumb's drag mapping, and drawing.
//
// Ranges follow the model's scroll info: `total` items of which `page` are
// visible at once, and `position` the first visible one, in
// [0, total - page]. Sixty-four-bit counts keep tens of millions of rows exact.
#pragma once

#include <cstdint>

#include "vclimgui/Dither.h"
#include "vclimgui/Rect.h"

namespace vclimgui {

enum class ScrollAxis { Vertical, Horizontal };

struct ScrollBarParts {
    ScrollAxis axis = ScrollAxis::Vertical;
    Rect bar;
    Rect upButton;    // the left one on a horizontal bar
    Rect downButton;  // the right one on a horizontal bar
    Rect track;       // between the buttons
    Rect thumb;       // empty when there is nothing to scroll or no room
    std::int64_t total = 0;
    std::int64_t page = 0;
    bool enabled() const { return page < total; }
};

constexpr std::int64_t maxScrollTotal = std::int64_t{1} << 48;

// Raises std::invalid_argument for a negative or oversized range; the
// position is clamped into it.
ScrollBarParts layoutScrollBar(const Rect& bar, ScrollAxis axis, std::int64_t total, std::int64_t page,
                               std::int64_t position);

// The position that puts the thumb's near edge (its top, or its left on a
// horizontal bar) at `thumbStart`, clamped to the track.
std::int64_t positionForThumb(const ScrollBarParts& parts, int thumbStart);

enum class ScrollBarPart { None, UpButton, DownButton, PageUp, PageDown, Thumb };

ScrollBarPart hitTest(const ScrollBarParts& parts, int x, int y);

// `pressed` is the part held down by the mouse, drawn pushed in.
void drawScrollBar(ImDrawList& dl, const ScrollBarParts& parts, ScrollBarPart pressed, const DitherBrush& dither);

}  // namespace vclimgui
