#include "vclimgui/VirtualScrollView.h"

#include <algorithm>
#include <cmath>

#include "vclimgui/ClassicMetrics.h"

namespace vclimgui {

ScrollViewInput readScrollViewInput(const Rect& bounds, bool focused) {
    const ImGuiIO& io = ImGui::GetIO();
    ScrollViewInput input;
    if (ImGui::IsMousePosValid()) {
        input.mouseX = static_cast<int>(std::floor(io.MousePos.x));
        input.mouseY = static_cast<int>(std::floor(io.MousePos.y));
        input.hovered = bounds.contains(input.mouseX, input.mouseY) &&
                        ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    }
    input.mousePressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    input.mouseDown = ImGui::IsMouseDown(ImGuiMouseButton_Left);
    if (input.hovered) input.wheel = io.MouseWheel;
    if (focused) {
        input.pageUpPresses = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_PageUp)) ? 1 : 0;
        input.pageDownPresses = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_PageDown)) ? 1 : 0;
    }
    input.time = ImGui::GetTime();
    return input;
}

void VirtualScrollView::layout(const Rect& bounds, std::int64_t rowCount, int rowHeight, int headerHeight, Bar bar) {
    const int header = std::clamp(headerHeight, 0, std::max(0, bounds.height()));
    scroller_.setRowCount(rowCount);
    scroller_.setViewport(std::max(0, bounds.height() - header), rowHeight);
    const bool needsBar =
        (bar == Bar::Always || rowCount > scroller_.pageRows()) && bounds.width() > metrics::scrollBarWidth;
    rowArea_ = {bounds.left, bounds.top + header, bounds.right, bounds.bottom};
    scrollBar_ = {};
    if (needsBar) {
        rowArea_.right -= metrics::scrollBarWidth;
        scrollBar_ = {rowArea_.right, bounds.top, bounds.right, bounds.bottom};
    }
    headerArea_ = {bounds.left, bounds.top, rowArea_.right, rowArea_.top};
}

ScrollBarParts VirtualScrollView::parts() const {
    return layoutVerticalScrollBar(scrollBar_, scroller_.rowCount(), scroller_.pageRows(), scroller_.topRow());
}

std::optional<std::int64_t> VirtualScrollView::rowAt(int x, int y) const {
    if (!rowArea_.contains(x, y)) return std::nullopt;
    return scroller_.rowAt(y - rowArea_.top);
}

void VirtualScrollView::act(ScrollBarPart part) {
    switch (part) {
    case ScrollBarPart::UpButton: scroller_.scrollBy(-1); return;
    case ScrollBarPart::DownButton: scroller_.scrollBy(1); return;
    case ScrollBarPart::PageUp: scroller_.pageUp(); return;
    case ScrollBarPart::PageDown: scroller_.pageDown(); return;
    case ScrollBarPart::Thumb:
    case ScrollBarPart::None: return;
    }
}

void VirtualScrollView::press(const ScrollViewInput& input) {
    const ScrollBarParts bar = parts();
    held_ = hitTest(bar, input.mouseX, input.mouseY);
    if (held_ == ScrollBarPart::Thumb) {
        grabOffset_ = input.mouseY - bar.thumb.top;
        return;
    }
    act(held_);
    nextRepeat_ = input.time + repeatDelay;
}

void VirtualScrollView::hold(const ScrollViewInput& input) {
    const ScrollBarParts bar = parts();
    if (held_ == ScrollBarPart::Thumb) {
        scroller_.scrollTo(positionForThumbTop(bar, input.mouseY - grabOffset_));
        return;
    }
    // Repeats only while the mouse stays on the part; paging stops once the
    // thumb has reached the mouse.
    if (input.time >= nextRepeat_ && hitTest(bar, input.mouseX, input.mouseY) == held_) {
        act(held_);
        nextRepeat_ = input.time + repeatInterval;
    }
}

void VirtualScrollView::draw(ImDrawList& dl, const ScrollViewInput& input, const DitherBrush& dither,
                             const RowPainter& paintRow) {
    if (input.hovered) scroller_.wheel(input.wheel);
    for (int i = 0; i < input.pageUpPresses; ++i) scroller_.pageUp();
    for (int i = 0; i < input.pageDownPresses; ++i) scroller_.pageDown();
    if (!input.mouseDown) held_ = ScrollBarPart::None;
    else if (input.mousePressed && input.hovered && hasScrollBar() && scrollBar_.contains(input.mouseX, input.mouseY))
        press(input);
    else if (held_ != ScrollBarPart::None) hold(input);

    const RowScroller::Range rows = scroller_.visibleRows();
    dl.PushClipRect(rowArea_.topLeft(), rowArea_.bottomRight(), true);
    for (std::int64_t row = rows.first; row < rows.end; ++row) {
        const int top = rowArea_.top + static_cast<int>(row - rows.first) * scroller_.rowHeight();
        paintRow(row, {rowArea_.left, top, rowArea_.right, top + scroller_.rowHeight()});
    }
    dl.PopClipRect();

    if (!hasScrollBar()) return;
    const ScrollBarParts bar = parts();
    const bool showPressed = held_ == ScrollBarPart::Thumb || hitTest(bar, input.mouseX, input.mouseY) == held_;
    drawVerticalScrollBar(dl, bar, showPressed ? held_ : ScrollBarPart::None, dither);
}

}  // namespace vclimgui
