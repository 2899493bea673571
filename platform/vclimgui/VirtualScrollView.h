// A row-virtualised scroll view for very large trees and lists. It keeps an
// integer row offset (RowScroller) and a pixel offset across, reacts to the
// mouse wheel, the page keys and its scroll bars, and asks the caller to
// paint only the rows that are on screen. Each frame:
//
//     view.layout(bounds, rowCount, rowHeight, headerHeight, bar, contentWidth);
//     view.draw(dl, readScrollViewInput(bounds, focused), desktop.dither(),
//               [&](std::int64_t row, const Rect& r) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "vclimgui/Dither.h"
#include "vclimgui/RowScroller.h"
#include "vclimgui/ScrollBar.h"

namespace vclimgui {

// The input a view reacts to in one frame.
struct ScrollViewInput {
    bool hovered = false;  // the mouse is over the view and nothing covers it
    int mouseX = 0;
    int mouseY = 0;
    bool mousePressed = false;  // the left button went down this frame
    bool mouseDown = false;     // the left button is held
    float wheel = 0.0f;         // notches, positive away from the user
    float wheelAcross = 0.0f;   // notches of a sideways wheel, positive to the right
    int pageUpPresses = 0;      // key presses this frame, repeats included
    int pageDownPresses = 0;
    double time = 0.0;  // seconds, for holding a scroll bar part down
};

// The current ImGui frame's input for a view at bounds; keys count only when
// the caller says the view has the keyboard focus.
ScrollViewInput readScrollViewInput(const Rect& bounds, bool focused);

class VirtualScrollView {
public:
    using RowPainter = std::function<void(std::int64_t row, const Rect& rowRect)>;

    static constexpr double repeatDelay = 0.35;
    static constexpr double repeatInterval = 0.05;
    // Pixels an arrow of the horizontal bar, or a notch of a sideways wheel, moves.
    static constexpr int stepAcross = 16;

    enum class Bar {
        AsNeeded,  // shown when the rows do not fit
        Always,    // shown disabled while they fit
    };

    // Sets the view's rectangle and rows; a vertical scroll bar takes the
    // right edge, and a horizontal one the bottom edge when the rows are
    // wider than the room (contentWidth pixels; 0: as wide as the room). A
    // report list's column header takes the top headerHeight pixels beside
    // the vertical bar, which runs the full height. Raises
    // std::invalid_argument like RowScroller.
    void layout(const Rect& bounds, std::int64_t rowCount, int rowHeight, int headerHeight = 0, Bar bar = Bar::AsNeeded,
                int contentWidth = 0);
    // Applies the input, then paints the visible rows clipped to the row
    // area, and the scroll bars. A row's rectangle spans the content, so it
    // starts left of the area by the offset across.
    void draw(ImDrawList& dl, const ScrollViewInput& input, const DitherBrush& dither, const RowPainter& paintRow);

    // Per the last layout; raises std::out_of_range for a row not in it.
    void scrollIntoView(std::int64_t row) { scroller_.scrollIntoView(row); }
    RowScroller& scroller() { return scroller_; }
    const RowScroller& scroller() const { return scroller_; }
    // How far the content is scrolled to the left, in pixels; clamped.
    int scrollX() const { return scrollX_; }
    void scrollXTo(int x);
    // Where the content's left edge is on the desktop this frame.
    int contentLeft() const { return rowArea_.left - scrollX_; }
    int contentWidth() const { return contentWidth_; }
    Rect rowArea() const { return rowArea_; }
    // Where the caller paints the column header, if any.
    Rect headerArea() const { return headerArea_; }
    bool hasScrollBar() const { return !scrollBar_.empty(); }
    bool hasScrollBarAcross() const { return !scrollBarAcross_.empty(); }
    // Over either scroll bar or the corner between them.
    bool onScrollBars(int x, int y) const;
    std::optional<std::int64_t> rowAt(int x, int y) const;
    // A scroll bar part is held: keep frames coming (a short waitInput
    // timeout) so it repeats.
    bool needsTimer() const { return held_ != ScrollBarPart::None; }

private:
    ScrollBarParts parts(ScrollAxis axis) const;
    void press(const ScrollViewInput& input);
    void hold(const ScrollViewInput& input);
    void act(ScrollBarPart part);

    RowScroller scroller_;
    int scrollX_ = 0;
    int contentWidth_ = 0;
    Rect rowArea_;
    Rect headerArea_;
    Rect scrollBar_;
    Rect scrollBarAcross_;
    Rect corner_;
    ScrollAxis heldAxis_ = ScrollAxis::Vertical;
    ScrollBarPart held_ = ScrollBarPart::None;
    double nextRepeat_ = 0.0;
    int grabOffset_ = 0;
};

}  // namespace vclimgui
