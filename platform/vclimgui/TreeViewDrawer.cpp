#include <algorithm>

#include "vcl/TreeView.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Glyphs.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

struct TreePaint {
    PaintContext& ctx;
    TCustomTreeView& tree;
    RowView& rows;
    TreeMetrics metrics;
    bool focused;
    bool enabled;

    TCustomDrawResult look(TTreeNode& node) const {
        TCustomDrawResult result{tree.GetFont()->GetColor(), tree.GetFont()->GetStyle(), tree.GetColor()};
        ctx.faults.guard(&tree, [&] { result = tree.PaintNode(&node); });
        return result;
    }

    // Where a node's text and its frame go in a row: from the text's left,
    // as wide as the text and 2 pixels each side.
    static Rect labelOf(const TreeRowParts& parts, const Rect& row, ImFont& font, const TTreeNode& node) {
        return {parts.textLeft, row.top, parts.textLeft + measureText(font, node.GetText().str()).width + 4,
                row.bottom};
    }

    // How much of the content a row takes, kept as the widest so far.
    void measure(const Rect& label, const Rect& row) const {
        rows.widest = std::max(rows.widest, label.right - row.left);
    }

    void paintImage(const TTreeNode& node, const Rect& row, int left, bool selected) const {
        const int index = selected && node.GetSelectedIndex() >= 0 ? node.GetSelectedIndex() : node.GetImageIndex();
        if (const ImageTextures image = listImage(ctx, tree.GetImages(), index))
            drawImage(ctx.dl, image, left, row.top + (row.height() - image.normal->height) / 2, enabled);
    }

    // A text the view cuts off is offered whole to the tool tip while the
    // pointer is over it.
    void offerCutText(TTreeNode& node, const Rect& label) const {
        const Rect visible = label.intersected(rows.scroll.rowArea());
        if (visible == label || !tree.GetToolTips() || ctx.pointer.hovered() != &tree) return;
        ctx.tips.cutText(&node, 0, visible);
        if (!visible.contains(ctx.pointer.x(), ctx.pointer.y())) return;
        ctx.tips.offer(&node, 0, node.GetText().str(), label.inflated(-2), rows.scroll.rowArea(), ctx.now);
    }

    void paintRow(TTreeNode& node, const Rect& row) const {
        const TreeRowParts parts = treeRowParts(tree, node, row, metrics);
        const TCustomDrawResult drawn = look(node);
        const bool selected = &node == tree.GetSelected();
        const bool highlighted = selected && (focused || !tree.GetHideSelection());
        if (!parts.button.empty()) drawExpandArrow(ctx.dl, parts.button, node.GetExpanded(), palette::windowText);
        if (drawn.PaintImages) paintImage(node, row, parts.imageLeft, selected);

        TextStyle style = ctx.fonts.style(*tree.GetFont(), drawn.FontStyle, modelColor(drawn.FontColor));
        style.vAlign = VAlign::Center;
        const Rect label = labelOf(parts, row, *style.font, node);
        measure(label, row);
        const Rect marked = tree.GetRowSelect() ? Rect{parts.textLeft, row.top, row.right, row.bottom} : label;
        // The selected node keeps the selection colours whatever the handler chose.
        if (highlighted) {
            fillRect(ctx.dl, marked, focused ? palette::highlight : palette::buttonFace);
            style.color = focused ? palette::highlightText : palette::windowText;
        } else if (drawn.BrushColor != tree.GetColor()) {
            fillRect(ctx.dl, label, modelColor(drawn.BrushColor));
        }
        if (!enabled) style.color = palette::grayText;
        if (drawn.DefaultDraw) drawText(ctx.dl, label.inflated(-2), node.GetText().str(), style);
        if (selected && focused) drawFocusRect(ctx.dl, marked, palette::highlightText);
        offerCutText(node, label);
    }

    // A node the tree asks to see is scrolled across too, so that its image
    // and text show (from the image, when they are wider than the view).
    void bringIntoViewAcross(const TTreeNode& node, int row) const {
        VirtualScrollView& view = rows.scroll;
        const Rect r = rowRect(view, row);
        const TreeRowParts parts = treeRowParts(tree, node, r, metrics);
        const int left = parts.imageLeft - r.left;
        const int right = labelOf(parts, r, ctx.fonts.face(*tree.GetFont()), node).right - r.left;
        const int width = view.rowArea().width();
        if (right - left > width || left < view.scrollX()) view.scrollXTo(left);
        else if (right > view.scrollX() + width) view.scrollXTo(right - width);
    }

    // The rows the view shows are measured before it draws them, so that a
    // bar across appears in the frame that needs it.
    void measureRowsInView() const {
        const VirtualScrollView& view = rows.scroll;
        const RowScroller::Range range = view.scroller().visibleRows();
        ImFont& font = ctx.fonts.face(*tree.GetFont());
        for (std::int64_t row = range.first; row < range.end && row < tree.VisibleRowCount(); ++row) {
            const Rect r = rowRect(view, row);
            const TTreeNode& node = *tree.VisibleRow(static_cast<int>(row));
            measure(labelOf(treeRowParts(tree, node, r, metrics), r, font, node), r);
        }
    }
};

}  // namespace

void paintTreeView(PaintContext& ctx, TCustomTreeView& tree, const Rect& r) {
    const Rect inside = drawEdge(ctx.dl, r, Edge::Sunken);
    fillRect(ctx.dl, inside, modelColor(tree.GetColor()));
    RowView& rows = ctx.views.of(tree);
    const TreePaint paint{ctx, tree, rows, treeMetrics(tree, ctx.fonts), showsFocus(tree), tree.IsEnabledChain()};
    if (rows.widestRows != tree.RowsRevision()) {
        rows.widest = 0;
        rows.widestRows = tree.RowsRevision();
    }
    VirtualScrollView& view = rows.scroll;
    const auto layout = [&] {
        view.layout(inside, tree.VisibleRowCount(), paint.metrics.rowHeight, 0, VirtualScrollView::Bar::AsNeeded,
                    rows.widest);
    };
    layout();
    TTreeNode* wanted = tree.TakeScrollRequest();
    const int wantedRow = wanted ? tree.VisibleRowOf(wanted) : -1;
    if (wantedRow >= 0) view.scrollIntoView(wantedRow);
    const int widest = rows.widest;
    paint.measureRowsInView();
    // A bar across that appears takes a row's height from the page.
    if (rows.widest != widest) layout();
    if (wantedRow >= 0) {
        view.scrollIntoView(wantedRow);
        paint.bringIntoViewAcross(*wanted, wantedRow);
    }
    if (view.scroller().pageRows() != tree.GetPageSize())
        tree.SetPageSize(static_cast<int>(view.scroller().pageRows()));
    view.draw(ctx.dl, ctx.pointer.scrollInput(tree, ctx.time), ctx.dither, [&](std::int64_t row, const Rect& rowRect) {
        paint.paintRow(*tree.VisibleRow(static_cast<int>(row)), rowRect);
    });
    // The page keys go by the rows that show, wherever the bar or wheel left them.
    if (view.scroller().topRow() != tree.GetTopRow()) tree.SetTopRow(static_cast<int>(view.scroller().topRow()));
}
const DrawerRegistration treeViewDrawer(paintTreeView);

}  // namespace vclimgui
