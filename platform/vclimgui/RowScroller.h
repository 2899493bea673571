// Which rows of a very long list are on screen, kept as an integer row
// offset. ImGui's float cursor positions lose whole pixels past about 16
// million pixels, so large trees and lists scroll by row number instead.
#pragma once

#include <cstdint>
#include <optional>

namespace vclimgui {

class RowScroller {
public:
    struct Range {
        std::int64_t first = 0;
        std::int64_t end = 0;  // one past the last
        friend bool operator==(const Range&, const Range&) = default;
    };

    // Raises std::invalid_argument for a negative count or one past
    // maxScrollTotal; the offset is clamped to the new count.
    void setRowCount(std::int64_t count);
    // Height of the row area in pixels and of one row; raises
    // std::invalid_argument for a negative height or a row under one pixel.
    void setViewport(int height, int rowHeight);
    // Both at once, the offset clamped once to what they make together (one
    // after the other could clamp it to a page of the old size first).
    void setLayout(std::int64_t count, int height, int rowHeight);

    std::int64_t rowCount() const { return count_; }
    int rowHeight() const { return rowHeight_; }
    std::int64_t topRow() const { return top_; }
    // Rows wholly visible, at least one: the paging step and scroll page.
    std::int64_t pageRows() const;
    // The last row sits at the bottom of the area here.
    std::int64_t maxTopRow() const;
    // Rows at least partly visible.
    Range visibleRows() const;
    // The row under a point yOffset pixels below the area's top, if any.
    std::optional<std::int64_t> rowAt(int yOffset) const;

    void scrollTo(std::int64_t top);   // clamped
    void scrollBy(std::int64_t rows);  // clamped
    void pageUp() { scrollBy(-pageRows()); }
    void pageDown() { scrollBy(pageRows()); }
    // Scrolls as little as needed for row to be wholly visible; raises
    // std::out_of_range for a row that does not exist.
    void scrollIntoView(std::int64_t row);
    // Mouse wheel notches, positive away from the user (towards the top);
    // fractions from smooth wheels add up.
    void wheel(float notches);

private:
    std::int64_t count_ = 0;
    int height_ = 0;
    int rowHeight_ = 1;
    std::int64_t top_ = 0;
    float wheelRemainder_ = 0.0f;
};

}  // namespace vclimgui
