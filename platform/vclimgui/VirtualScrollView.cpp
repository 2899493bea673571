/*
 * Turns one frame's mouse, wheel and key state into a row offset and a pixel offset, then paints
 * the rows and bars that follow from them. layout has to come before draw, because hit tests,
 * scroll limits and painting all read the rectangles it places. draw applies the input before it
 * asks for the visible rows, so a scroll shows in the same frame. A pressed bar part lives on
 * between frames in held_ and heldAxis_: press sets them, hold carries on from them, and releasing
 * the button clears held_.
 */
#include "vclimgui/VirtualScrollView.h"

#include <algorithm>
#include <cmath>

#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

ScrollViewInput readScrollViewInput(const Rect& bounds, bool focused) {
    const ImGuiIO& io = ImGui::GetIO();
    ScrollViewInput input;
    if (ImGui::IsMousePosValid()) {
        // Floored, as a bare cast rounds toward zero and would put -0.5 on pixel 0 instead of -1.
        input.mouseX = static_cast<int>(std::floor(io.MousePos.x));
        input.mouseY = static_cast<int>(std::floor(io.MousePos.y));
        input.hovered = bounds.contains(input.mouseX, input.mouseY) &&
                        ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    }
    input.mousePressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    input.mouseDown = ImGui::IsMouseDown(ImGuiMouseButton_Left);
    if (input.hovered) {
        input.wheel = io.MouseWheel;
        input.wheelAcross = io.MouseWheelH;
    }
    if (focused) {
        input.pageUpPresses = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_PageUp)) ? 1 : 0;
        input.pageDownPresses = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_PageDown)) ? 1 : 0;
    }
    input.time = ImGui::GetTime();
    return input;
}

void VirtualScrollView::layout(const Rect& bounds, std::int64_t rowCount, int rowHeight, int headerHeight, Bar bar,
                               int contentWidth) {
    constexpr int barWidth = metrics::scrollBarWidth;
    const int header = std::clamp(headerHeight, 0, std::max(0, bounds.height()));
    const int rowsHeight = std::max(0, bounds.height() - header);
    // Whether the rows need the bar down in an area that high.
    const int step = std::max(rowHeight, 1);  // the scroller refuses less, below
    const auto downNeeded = [&](int height) {
        // Only whole rows count, and at least one: 100 pixels of 16-pixel rows make a page of 6,
        // so a seventh row needs the bar.
        const std::int64_t page = std::max(1, std::max(0, height) / step);
        return (bar == Bar::Always || rowCount > page) && bounds.width() > barWidth;
    };
    bool down = downNeeded(rowsHeight);
    // The bar down narrows the room first, so content exactly as wide as the bounds needs the bar
    // across once the bar down shows.
    const bool across = contentWidth > bounds.width() - (down ? barWidth : 0) && rowsHeight > barWidth;
    // The bar across takes height, which may leave too little for the rows.
    if (across && !down) down = downNeeded(rowsHeight - barWidth);

    rowArea_ = {bounds.left, bounds.top + header, bounds.right - (down ? barWidth : 0),
                bounds.bottom - (across ? barWidth : 0)};
    scroller_.setLayout(rowCount, std::max(0, rowArea_.height()), rowHeight);
    // A bar that isn't shown gets an empty rectangle, which is how hasScrollBar and
    // hasScrollBarAcross tell.
    scrollBar_ = down ? Rect{rowArea_.right, bounds.top, bounds.right, rowArea_.bottom} : Rect{};
    scrollBarAcross_ = across ? Rect{bounds.left, rowArea_.bottom, rowArea_.right, bounds.bottom} : Rect{};
    corner_ = down && across ? Rect{rowArea_.right, rowArea_.bottom, bounds.right, bounds.bottom} : Rect{};
    headerArea_ = {bounds.left, bounds.top, rowArea_.right, rowArea_.top};
    contentWidth_ = std::max(contentWidth, rowArea_.width());
    // Clamps the old offset to the new widths: at offset 300 with 200 pixels of room, content that
    // shrinks from 500 to 400 moves it to 200.
    scrollXTo(scrollX_);
}

void VirtualScrollView::scrollXTo(int x) { scrollX_ = std::clamp(x, 0, std::max(0, contentWidth_ - rowArea_.width())); }

bool VirtualScrollView::onScrollBars(int x, int y) const {
    return scrollBar_.contains(x, y) || scrollBarAcross_.contains(x, y) || corner_.contains(x, y);
}

// The bar across counts in pixels and the bar down in rows, so a position worked out from a thumb
// is in the unit its axis scrolls by.
ScrollBarParts VirtualScrollView::parts(ScrollAxis axis) const {
    if (axis == ScrollAxis::Horizontal)
        return layoutScrollBar(scrollBarAcross_, axis, contentWidth_, rowArea_.width(), scrollX_);
    return layoutScrollBar(scrollBar_, axis, scroller_.rowCount(), scroller_.pageRows(), scroller_.topRow());
}

std::optional<std::int64_t> VirtualScrollView::rowAt(int x, int y) const {
    if (!rowArea_.contains(x, y)) return std::nullopt;
    return scroller_.rowAt(y - rowArea_.top);
}

// Goes by heldAxis_, so press sets that first. The thumb takes no step here; hold moves it with
// the mouse.
void VirtualScrollView::act(ScrollBarPart part) {
    if (heldAxis_ == ScrollAxis::Horizontal) {
        switch (part) {
        case ScrollBarPart::UpButton: return scrollXTo(scrollX_ - stepAcross);
        case ScrollBarPart::DownButton: return scrollXTo(scrollX_ + stepAcross);
        case ScrollBarPart::PageUp: return scrollXTo(scrollX_ - rowArea_.width());
        case ScrollBarPart::PageDown: return scrollXTo(scrollX_ + rowArea_.width());
        case ScrollBarPart::Thumb:
        case ScrollBarPart::None: return;
        }
    }
    switch (part) {
    case ScrollBarPart::UpButton: scroller_.scrollBy(-1); return;
    case ScrollBarPart::DownButton: scroller_.scrollBy(1); return;
    case ScrollBarPart::PageUp: scroller_.pageUp(); return;
    case ScrollBarPart::PageDown: scroller_.pageDown(); return;
    case ScrollBarPart::Thumb:
    case ScrollBarPart::None: return;
    }
}

// A press on the corner gets this far too, but neither bar contains it, so it starts no hold.
void VirtualScrollView::press(const ScrollViewInput& input) {
    if (scrollBar_.contains(input.mouseX, input.mouseY)) heldAxis_ = ScrollAxis::Vertical;
    else if (scrollBarAcross_.contains(input.mouseX, input.mouseY)) heldAxis_ = ScrollAxis::Horizontal;
    else return;
    const ScrollBarParts bar = parts(heldAxis_);
    held_ = hitTest(bar, input.mouseX, input.mouseY);
    if (held_ == ScrollBarPart::Thumb) {
        // Keeps the thumb from jumping to the mouse: grabbed at 57 with its top at 50, the offset
        // is 7, and moving the mouse to 67 asks for a top of 60.
        grabOffset_ = heldAxis_ == ScrollAxis::Vertical ? input.mouseY - bar.thumb.top : input.mouseX - bar.thumb.left;
        return;
    }
    act(held_);
    nextRepeat_ = input.time + repeatDelay;
}

// Doesn't ask for hovered, so a thumb drag goes on when the mouse strays off the bar or the view.
void VirtualScrollView::hold(const ScrollViewInput& input) {
    const ScrollBarParts bar = parts(heldAxis_);
    if (held_ == ScrollBarPart::Thumb) {
        if (heldAxis_ == ScrollAxis::Vertical) scroller_.scrollTo(positionForThumb(bar, input.mouseY - grabOffset_));
        else scrollXTo(static_cast<int>(positionForThumb(bar, input.mouseX - grabOffset_)));
        return;
    }
    // Repeats only while the mouse stays on the part; paging stops once the
    // thumb has reached the mouse.
    if (input.time >= nextRepeat_ && hitTest(bar, input.mouseX, input.mouseY) == held_) {
        act(held_);
        // Counted from now and not from the time that was due, so a slow frame gives one step and
        // no burst to catch up.
        nextRepeat_ = input.time + repeatInterval;
    }
}

void VirtualScrollView::draw(ImDrawList& dl, const ScrollViewInput& input, const DitherBrush& dither,
                             const RowPainter& paintRow) {
    if (input.hovered) {
        scroller_.wheel(input.wheel);
        // Converting a float that doesn't fit an int is undefined, hence the finite test and the
        // clamp before the cast. Half a notch moves 8 pixels.
        if (std::isfinite(input.wheelAcross))
            scrollXTo(scrollX_ + static_cast<int>(std::clamp(input.wheelAcross, -1e4f, 1e4f) * stepAcross));
    }
    for (int i = 0; i < input.pageUpPresses; ++i) scroller_.pageUp();
    for (int i = 0; i < input.pageDownPresses; ++i) scroller_.pageDown();
    // The order matters: a release ends any hold first, and a new press counts only over the
    // view's own bars. A button pressed elsewhere and dragged onto a bar does nothing, as held_ is
    // still None.
    if (!input.mouseDown) held_ = ScrollBarPart::None;
    else if (input.mousePressed && input.hovered && onScrollBars(input.mouseX, input.mouseY)) press(input);
    else if (held_ != ScrollBarPart::None) hold(input);

    const RowScroller::Range rows = scroller_.visibleRows();
    const int left = contentLeft();
    dl.PushClipRect(rowArea_.topLeft(), rowArea_.bottomRight(), true);
    for (std::int64_t row = rows.first; row < rows.end; ++row) {
        // Subtracts the first row before narrowing, since row 200000000 times 16 pixels would
        // overflow an int.
        const int top = rowArea_.top + static_cast<int>(row - rows.first) * scroller_.rowHeight();
        paintRow(row, {left, top, left + contentWidth_, top + scroller_.rowHeight()});
    }
    dl.PopClipRect();

    for (const ScrollAxis axis : {ScrollAxis::Vertical, ScrollAxis::Horizontal}) {
        if (axis == ScrollAxis::Vertical ? !hasScrollBar() : !hasScrollBarAcross()) continue;
        const ScrollBarParts bar = parts(axis);
        const ScrollBarPart held = heldAxis_ == axis ? held_ : ScrollBarPart::None;
        // The thumb looks pressed wherever the mouse goes, while a button or page part does so
        // only with the mouse on it.
        const bool showPressed = held == ScrollBarPart::Thumb || hitTest(bar, input.mouseX, input.mouseY) == held;
        drawScrollBar(dl, bar, showPressed ? held : ScrollBarPart::None, dither);
    }
    if (!corner_.empty()) fillRect(dl, corner_, palette::buttonFace);
}

}  // namespace vclimgui
