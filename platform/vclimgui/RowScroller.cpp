/*
 * Keeps the row offset within the list while the row count, the viewport or the offset itself
 * changes. setRowCount and setViewport both pass through setLayout, which ends in scrollTo, so the
 * offset is clamped again after each change of size. scrollBy and scrollIntoView stay within the
 * same limit, maxTopRow, and wheel turns notches into whole rows for scrollBy.
 */
#include "vclimgui/RowScroller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ScrollBar.h"

namespace vclimgui {

void RowScroller::setRowCount(std::int64_t count) { setLayout(count, height_, rowHeight_); }

void RowScroller::setViewport(int height, int rowHeight) { setLayout(count_, height, rowHeight); }

void RowScroller::setLayout(std::int64_t count, int height, int rowHeight) {
    if (count < 0 || count > maxScrollTotal)
        throw std::invalid_argument("row count " + std::to_string(count) + " is out of range");
    if (height < 0) throw std::invalid_argument("viewport height " + std::to_string(height) + " is negative");
    if (rowHeight < 1) throw std::invalid_argument("row height " + std::to_string(rowHeight) + " is under one pixel");
    count_ = count;
    height_ = height;
    rowHeight_ = rowHeight;
    // Fits the old offset to the new sizes: at row 90 of 100 with ten to a page, a cut to 50 rows
    // moves it to 40.
    scrollTo(top_);
}

std::int64_t RowScroller::pageRows() const { return std::max(1, height_ / rowHeight_); }

std::int64_t RowScroller::maxTopRow() const { return std::max<std::int64_t>(0, count_ - pageRows()); }

RowScroller::Range RowScroller::visibleRows() const {
    // Rounds up to count a row cut by the bottom edge: 50 pixels of 16-pixel rows give 4, where
    // pageRows gives 3.
    const std::int64_t rows = (height_ + rowHeight_ - 1) / rowHeight_;
    return {top_, std::min(count_, top_ + rows)};
}

std::optional<std::int64_t> RowScroller::rowAt(int yOffset) const {
    if (yOffset < 0 || yOffset >= height_) return std::nullopt;
    const std::int64_t row = top_ + yOffset / rowHeight_;
    if (row >= count_) return std::nullopt;
    return row;
}

void RowScroller::scrollTo(std::int64_t top) { top_ = std::clamp<std::int64_t>(top, 0, maxTopRow()); }

void RowScroller::scrollBy(std::int64_t rows) {
    // Saturates instead of adding, so any delta is safe.
    if (rows >= maxTopRow() - top_) top_ = maxTopRow();
    else if (rows <= -top_) top_ = 0;
    else top_ += rows;
}

void RowScroller::scrollIntoView(std::int64_t row) {
    if (row < 0 || row >= count_)
        throw std::out_of_range("row " + std::to_string(row) + " is not among " + std::to_string(count_) + " rows");
    // A row above goes to the top, one below to the last whole line: with ten to a page, row 25
    // makes row 16 the top.
    if (row < top_) scrollTo(row);
    else if (row >= top_ + pageRows()) scrollTo(row - pageRows() + 1);
}

void RowScroller::wheel(float notches) {
    // A NaN or infinity would stay in wheelRemainder_ and spoil later turns.
    if (!std::isfinite(notches)) return;
    const float rows = notches * metrics::wheelRows + wheelRemainder_;
    // Bounded so the conversion below is defined for any input.
    const float whole = std::clamp(std::trunc(rows), -1e15f, 1e15f);
    // The fraction waits for the next call: 1.5 rows scroll one and keep 0.5.
    wheelRemainder_ = rows - whole;
    scrollBy(-static_cast<std::int64_t>(whole));
}

}  // namespace vclimgui
