#include <string>
#include <vector>

#include "vcl/ListView.h"
#include "vcl/ReportLayout.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/Contrast.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

// A selection marked in a tint keeps the highlight's hue but reads as light.
const ImU32 highlightTint = lighten(palette::highlight, 0.75);

int columnsWidth(const TCustomListView& list) {
    int width = 0;
    for (int i = 0; i < list.GetColumns()->GetCount(); ++i) width += list.GetColumns()->GetItem(i)->GetWidth();
    return width;
}

struct ListPaint {
    PaintContext& ctx;
    TCustomListView& list;
    const VirtualScrollView& view;
    ListMetrics metrics;
    bool focused;
    bool enabled;
    // The row the focus rectangle marks: the focused one, or with nothing
    // focused or selected the first, where the keys start.
    const TListItem* focusRow;

    // The columns' right edges for the content's left edge (which the
    // scroll bars move while the rows are drawn), kept while it stays.
    const std::vector<int>& rightsFrom(int left) const {
        if (left != rightsLeft_ || rights_.empty()) {
            rights_ = columnRights(list, left, view.rowArea().width());
            rightsLeft_ = left;
        }
        return rights_;
    }
    mutable std::vector<int> rights_{};
    mutable int rightsLeft_ = 0;

    TCustomDrawResult look(TListItem& item) const {
        TCustomDrawResult result{list.GetFont()->GetColor(), list.GetFont()->GetStyle(), list.GetColor()};
        ctx.faults.guard(&list, [&] { result = list.PaintItem(&item); });
        return result;
    }

    // The handler decides a row's colours, selected or not. A selection
    // without the focus is drawn grey, or not at all when the list hides it;
    // only colours the handler left as the selection's own change then.
    void colours(const TListItem& item, const TCustomDrawResult& drawn, TColor& brush, TColor& ink) const {
        brush = drawn.BrushColor;
        ink = drawn.FontColor;
        if (!item.GetSelected() || focused) return;
        const bool shown = !list.GetHideSelection();
        if (brush == clHighlight) brush = shown ? clBtnFace : list.GetColor();
        if (ink == clHighlightText) ink = shown ? clWindowText : list.GetFont()->GetColor();
    }

    // The handler's colour stays, so a selected row it inked in a colour that
    // reads badly on the highlight (navy for references) is marked with a
    // light tint of the highlight and a dotted frame instead.
    bool tintsSelection(const TListItem& item, TColor brush, ImU32 ink) const {
        return item.GetSelected() && brush == clHighlight && contrastRatio(ink, palette::highlight) < readableContrast;
    }

    // The header scrolls across with the rows and stays inside its area.
    void paintHeader(const Rect& header) const {
        if (header.empty()) return;
        ctx.dl.PushClipRect(header.topLeft(), header.bottomRight(), true);
        TextStyle style = controlText(ctx, list);
        int left = view.contentLeft();
        const std::vector<int>& rights = rightsFrom(left);
        for (int i = 0; i < list.GetColumns()->GetCount(); ++i) {
            const TListColumn& column = *list.GetColumns()->GetItem(i);
            const Rect cell{left, header.top, rights[static_cast<std::size_t>(i)], header.bottom};
            drawButton(ctx.dl, cell, {});
            style.hAlign = hAlignOf(column.GetAlignment());
            const Rect text{cell.left + ReportLayout::CaptionInset, cell.top, cell.right - ReportLayout::CaptionInset,
                            cell.bottom};
            drawText(ctx.dl, text, fitWithEllipsis(*style.font, column.GetCaption().str(), text.width()), style);
            left = cell.right;
        }
        if (left < header.right) drawButton(ctx.dl, {left, header.top, header.right, header.bottom}, {});
        ctx.dl.PopClipRect();
    }

    // A cell's text, cut with "..." when it does not fit; a text cut off,
    // or reaching out of the view, is offered whole to the tool tip while
    // the pointer is over it.
    void paintCell(const TListItem& item, int column, const Rect& cell, const Rect& text, const std::string& whole,
                   const TextStyle& style, bool cutStart) const {
        const std::string shown = cutStart ? fitWithLeadingEllipsis(*style.font, whole, text.width())
                                           : fitWithEllipsis(*style.font, whole, text.width());
        drawText(ctx.dl, text, shown, style);
        const Rect visible = cell.intersected(view.rowArea());
        const bool cut = shown.size() != whole.size() || visible != cell;
        if (!cut || whole.empty() || ctx.pointer.hovered() != &list) return;
        ctx.tips.cutText(&item, column, visible);
        if (visible.contains(ctx.pointer.x(), ctx.pointer.y()))
            ctx.tips.offer(&item, column, whole, text, view.rowArea(), ctx.now);
    }

    void paintRow(TListItem& item, const Rect& row) const {
        const TCustomDrawResult drawn = look(item);
        TColor brush;
        TColor ink;
        colours(item, drawn, brush, ink);
        const std::vector<int>& rights = rightsFrom(row.left);
        const int firstRight = rights.empty() ? row.right : rights.front();
        const int lastRight = rights.empty() ? row.right : rights.back();
        const Rect marked{row.left, row.top, list.GetRowSelect() ? lastRight : firstRight,
                          row.bottom - (list.GetGridLines() ? 1 : 0)};
        const ImU32 textColor = enabled ? modelColor(ink) : palette::grayText;
        const bool tinted = tintsSelection(item, brush, textColor);
        if (brush != list.GetColor()) fillRect(ctx.dl, marked, tinted ? highlightTint : modelColor(brush));

        const ImageTextures image = listImage(ctx, list.GetSmallImages(), item.GetImageIndex());
        if (drawn.PaintImages && image)
            drawImage(ctx.dl, image, row.left + ReportLayout::ImageInset,
                      row.top + (row.height() - image.normal->height) / 2, enabled);

        if (drawn.DefaultDraw) {
            TextStyle style = ctx.fonts.style(*list.GetFont(), drawn.FontStyle, textColor);
            style.vAlign = VAlign::Center;
            const TStrings& subItems = *item.GetSubItems();
            const bool report = list.GetViewStyle() == vsReport;
            int left = row.left;
            for (std::size_t i = 0; i < rights.size(); ++i) {
                const int column = static_cast<int>(i);
                const std::string text = column == 0                     ? item.GetCaption().str()
                                         : column <= subItems.GetCount() ? subItems[column - 1].str()
                                                                         : std::string();
                const TListColumn* shape = report ? list.GetColumns()->GetItem(column) : nullptr;
                style.hAlign = shape ? hAlignOf(shape->GetAlignment()) : HAlign::Left;
                const Rect cell{left, row.top, rights[i], row.bottom};
                const Rect textRect{left + ReportLayout::TextLeft(column, metrics.imageWidth), row.top,
                                    rights[i] - ReportLayout::TextEndInset, row.bottom};
                paintCell(item, column, cell, textRect, text, style, shape && shape->GetCutStart());
                left = rights[i];
            }
        }
        if (tinted) drawFocusRect(ctx.dl, marked, palette::highlight);
        else if (&item == focusRow && focused)
            drawFocusRect(ctx.dl, marked, &item == list.GetSelected() ? palette::highlightText : palette::windowText);
    }
};

// The renderer's layout, in the list's client coordinates: where the
// header lies, how far the report is scrolled across and which row shows
// first.
void tellLayout(TCustomListView& list, const VirtualScrollView& view) {
    const TPoint origin = list.ClientOrigin();
    const Rect h = view.headerArea();
    list.SetHeaderRect({h.left - origin.X, h.top - origin.Y, h.right - origin.X, h.bottom - origin.Y});
    list.SetScrollX(view.scrollX());
    list.SetTopRow(static_cast<int>(view.scroller().topRow()));
}

}  // namespace

void paintListView(PaintContext& ctx, TCustomListView& list, const Rect& r) {
    const Rect inside = drawEdge(ctx.dl, r, Edge::Sunken);
    fillRect(ctx.dl, inside, modelColor(list.GetColor()));
    const ListMetrics metrics = listMetrics(list, ctx.fonts);
    const bool report = list.GetViewStyle() == vsReport;
    VirtualScrollView& view = ctx.views.of(list).scroll;
    view.layout(inside, list.GetItems()->GetCount(), metrics.rowHeight, metrics.headerHeight,
                VirtualScrollView::Bar::AsNeeded, report ? columnsWidth(list) : 0);
    if (TListItem* wanted = list.TakeScrollRequest()) view.scrollIntoView(wanted->GetIndex());
    if (list.TakeScrollToLeft()) view.scrollXTo(0);
    if (view.scroller().pageRows() != list.GetPageSize())
        list.SetPageSize(static_cast<int>(view.scroller().pageRows()));

    TListItems& items = *list.GetItems();
    const TListItem* focusRow = list.GetItemFocused();
    if (!focusRow && !list.GetSelected() && items.GetCount() > 0) focusRow = items.GetItem(0);
    const ListPaint paint{ctx, list, view, metrics, showsFocus(list), list.IsEnabledChain(), focusRow};
    view.draw(ctx.dl, ctx.pointer.scrollInput(list, ctx.time), ctx.dither, [&](std::int64_t row, const Rect& rowRect) {
        paint.paintRow(*list.GetItems()->GetItem(static_cast<int>(row)), rowRect);
    });
    // The bars took their input while drawing: the header follows them.
    paint.paintHeader(view.headerArea());
    tellLayout(list, view);
    if (!list.GetGridLines() || !report) return;
    // The grid runs on below the last row, as far as the list reaches.
    const Rect rows = view.rowArea();
    ctx.dl.PushClipRect(rows.topLeft(), rows.bottomRight(), true);
    drawGridLines(ctx.dl, rows, paint.rightsFrom(view.contentLeft()), rows.top, metrics.rowHeight, palette::gridLine);
    ctx.dl.PopClipRect();
}
const DrawerRegistration listViewDrawer(paintListView);

}  // namespace vclimgui
