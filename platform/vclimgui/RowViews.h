// The scroll views of the model's trees, lists, list boxes and memos, kept
// between frames (the model keeps no scroll offset of its own) with a memo's
// lines laid out, and the geometry of their rows that drawing and
// hit-testing share.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "vcl/ListView.h"
#include "vcl/TreeView.h"
#include "vclimgui/MemoLayout.h"
#include "vclimgui/VirtualScrollView.h"

namespace vclimgui {

class ModelFonts;

struct RowView {
    VirtualScrollView scroll;
    // The selected row the view last scrolled to, for controls that ask for
    // no scrolling themselves (list boxes).
    int followed = -1;
    // A tree's widest row drawn since its rows last changed (RowsRevision),
    // which the bar across scrolls through: measuring every row of a large
    // tree would cost a frame dearly.
    int widest = 0;
    std::uint64_t widestRows = ~std::uint64_t{0};
    MemoLayout memoLines;
};

class RowViews {
public:
    RowView& of(const TControl& control) { return views_[&control]; }
    // The view as the last frame laid it out, if the control was drawn.
    const VirtualScrollView* find(const TControl& control) const;
    void forget(const TComponent* component) { views_.erase(component); }
    // Some view's scroll bar part is held down and repeats.
    bool needTimer() const;

private:
    std::map<const TComponent*, RowView> views_;
};

// Rows lie inside a sunken edge.
inline Rect rowViewInterior(const Rect& bounds) { return bounds.inflated(-2); }

// The row of a view at a desktop point, if the last frame showed one there.
std::optional<int> rowAtPoint(const VirtualScrollView& view, int x, int y);
// The rectangle the last frame gave a row (which may be off screen), across
// the whole content, scrolled as the rows are.
Rect rowRect(const VirtualScrollView& view, std::int64_t row);

struct TreeMetrics {
    int rowHeight = 0;
    int indent = 0;
    int imageWidth = 0;  // 0 without images
};
TreeMetrics treeMetrics(const TCustomTreeView& tree, ModelFonts& fonts);

struct TreeRowParts {
    Rect button;  // empty for a node without children, or without buttons
    int imageLeft = 0;
    int textLeft = 0;
};
TreeRowParts treeRowParts(const TCustomTreeView& tree, const TTreeNode& node, const Rect& row, const TreeMetrics& m);

struct ListMetrics {
    int rowHeight = 0;
    int headerHeight = 0;  // 0 unless a report
    int imageWidth = 0;
};
ListMetrics listMetrics(const TCustomListView& list, ModelFonts& fonts);
// The right edge of each column, columns starting at `left`; a list that is
// not a report has one column as wide as `width`.
std::vector<int> columnRights(const TCustomListView& list, int left, int width);

}  // namespace vclimgui
