/*
 * Finds the scroll view kept for a control and works out where rows, tree buttons, images, text
 * and column edges lie. rowAtPoint goes from a point to a row and rowRect from a row to its
 * rectangle, both by the view's current layout. treeMetrics and listMetrics take sizes from the
 * font and images, and treeRowParts divides a row's rectangle by the tree's metrics.
 */
#include "vclimgui/RowViews.h"

#include <algorithm>

#include "vclimgui/ModelFonts.h"

namespace vclimgui {

// Unlike of(), this adds no entry, so asking about a control without a view leaves the map as it
// was and gives null.
const VirtualScrollView* RowViews::find(const TControl& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : &it->second.scroll;
}

bool RowViews::needTimer() const {
    return std::any_of(views_.begin(), views_.end(), [](const auto& v) { return v.second.scroll.needsTimer(); });
}

std::optional<int> rowAtPoint(const VirtualScrollView& view, int x, int y) {
    const std::optional<std::int64_t> row = view.rowAt(x, y);
    if (!row) return std::nullopt;
    return static_cast<int>(*row);
}

Rect rowRect(const VirtualScrollView& view, std::int64_t row) {
    const RowScroller& s = view.scroller();
    const Rect area = view.rowArea();
    const std::int64_t top = area.top + (row - s.topRow()) * s.rowHeight();
    // The distance is worked out in 64 bits because a far row can lie beyond an int. Half the int
    // range leaves room to add the row height without overflow.
    const int clamped = static_cast<int>(std::clamp<std::int64_t>(top, INT32_MIN / 2, INT32_MAX / 2));
    return {view.contentLeft(), clamped, view.contentLeft() + view.contentWidth(), clamped + s.rowHeight()};
}

TreeMetrics treeMetrics(const TCustomTreeView& tree, ModelFonts& fonts) {
    const TCustomImageList* images = tree.GetImages();
    const int imageHeight = images ? images->GetHeight() : 0;
    return {std::max(fonts.lineHeight(*tree.GetFont()) + 3, imageHeight + 2), tree.GetIndent(),
            images ? images->GetWidth() : 0};
}

TreeRowParts treeRowParts(const TCustomTreeView& tree, const TTreeNode& node, const Rect& row, const TreeMetrics& m) {
    constexpr int margin = 2;
    // Showing the root moves each level one indent right, which gives top-level nodes a cell for
    // their button.
    const int depth = node.GetLevel() + (tree.GetShowRoot() ? 1 : 0);
    const int cell = row.left + margin + depth * m.indent;
    TreeRowParts parts;
    // At depth 0 there is no cell to the left to hold a button. With row.left 0, an indent of 19
    // and depth 2, the cell starts at 40 and the button spans 21 to 40.
    if (depth > 0 && tree.GetShowButtons() && node.GetHasChildren())
        parts.button = {cell - m.indent, row.top, cell, row.bottom};
    parts.imageLeft = cell;
    parts.textLeft = cell + (m.imageWidth > 0 ? m.imageWidth + 2 : 0);
    return parts;
}

ListMetrics listMetrics(const TCustomListView& list, ModelFonts& fonts) {
    const TCustomImageList* images = list.GetSmallImages();
    const int line = fonts.lineHeight(*list.GetFont());
    return {std::max(line + 4, (images ? images->GetHeight() : 0) + 1), list.GetViewStyle() == vsReport ? line + 6 : 0,
            images ? images->GetWidth() : 0};
}

std::vector<int> columnRights(const TCustomListView& list, int left, int width) {
    std::vector<int> rights;
    // Without report columns the whole width is one column.
    if (list.GetViewStyle() != vsReport) return {left + width};
    int x = left;
    for (int i = 0; i < list.GetColumns()->GetCount(); ++i) {
        // A running sum: from left 10, widths 50 and 30 give 60 and 90. A report without columns
        // gives an empty vector.
        x += list.GetColumns()->GetItem(i)->GetWidth();
        rights.push_back(x);
    }
    return rights;
}

}  // namespace vclimgui
