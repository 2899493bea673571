// A classic vertical scroll bar: its layout from a scroll range, hit-testing,
// the thumb's drag mapping, and drawing.
//
// Ranges follow the model's scroll info: `total` items of which `page` are
// visible at once, and `position` the first visible one, in
// [0, total - page]. Sixty-four-bit counts keep tens of millions of rows exact.
#pragma once

#include <cstdint>

#include "vclimgui/Dither.h"
#include "vclimgui/Rect.h"

namespace vclimgui {

struct ScrollBarParts {
    Rect bar;
    Rect upButton;
    Rect downButton;
    Rect track;  // between the buttons
    Rect thumb;  // empty when there is nothing to scroll or no room
    std::int64_t total = 0;
    std::int64_t page = 0;
    bool enabled() const { return page < total; }
};

constexpr std::int64_t maxScrollTotal = std::int64_t{1} << 48;

// Raises std::invalid_argument for a negative or oversized range; the
// position is clamped into it.
ScrollBarParts layoutVerticalScrollBar(const Rect& bar, std::int64_t total, std::int64_t page, std::int64_t position);

// The position that puts the thumb's top at thumbTop (clamped to the track).
std::int64_t positionForThumbTop(const ScrollBarParts& parts, int thumbTop);

enum class ScrollBarPart { None, UpButton, DownButton, PageUp, PageDown, Thumb };

ScrollBarPart hitTest(const ScrollBarParts& parts, int x, int y);

// `pressed` is the part held down by the mouse, drawn pushed in.
void drawVerticalScrollBar(ImDrawList& dl, const ScrollBarParts& parts, ScrollBarPart pressed,
                           const DitherBrush& dither);

}  // namespace vclimgui
