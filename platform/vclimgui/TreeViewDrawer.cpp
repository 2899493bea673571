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
    TreeMetrics metrics;
    bool focused;
    bool enabled;

    TCustomDrawResult look(TTreeNode& node) const {
        TCustomDrawResult result{tree.GetFont()->GetColor(), tree.GetFont()->GetStyle(), tree.GetColor()};
        ctx.faults.guard(&tree, [&] { result = tree.PaintNode(&node); });
        return result;
    }

    void paintImage(const TTreeNode& node, const Rect& row, int left, bool selected) const {
        const int index = selected && node.GetSelectedIndex() >= 0 ? node.GetSelectedIndex() : node.GetImageIndex();
        if (const ImageTextures image = listImage(ctx, tree.GetImages(), index))
            drawImage(ctx.dl, image, left, row.top + (row.height() - image.normal->height) / 2, enabled);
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
        const int width = measureText(*style.font, node.GetText().str()).width;
        const Rect label{parts.textLeft, row.top, parts.textLeft + width + 4, row.bottom};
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
    }
};

}  // namespace

void paintTreeView(PaintContext& ctx, TCustomTreeView& tree, const Rect& r) {
    const Rect inside = drawEdge(ctx.dl, r, Edge::Sunken);
    fillRect(ctx.dl, inside, modelColor(tree.GetColor()));
    const TreePaint paint{ctx, tree, treeMetrics(tree, ctx.fonts), showsFocus(tree), tree.IsEnabledChain()};
    VirtualScrollView& view = ctx.views.of(tree).scroll;
    view.layout(inside, tree.VisibleRowCount(), paint.metrics.rowHeight);
    if (TTreeNode* wanted = tree.TakeScrollRequest())
        if (const int row = tree.VisibleRowOf(wanted); row >= 0) view.scrollIntoView(row);
    if (view.scroller().pageRows() != tree.GetPageSize())
        tree.SetPageSize(static_cast<int>(view.scroller().pageRows()));
    view.draw(ctx.dl, ctx.pointer.scrollInput(tree, ctx.time), ctx.dither, [&](std::int64_t row, const Rect& rowRect) {
        paint.paintRow(*tree.VisibleRow(static_cast<int>(row)), rowRect);
    });
}

}  // namespace vclimgui
