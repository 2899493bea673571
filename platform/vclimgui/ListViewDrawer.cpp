#include <vector>

#include "vclimgui/Bevel.h"
#include "vclimgui/Contrast.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {

constexpr int cellPadding = 6;
// A selection marked in a tint keeps the highlight's hue but reads as light.
const ImU32 highlightTint = lighten(palette::highlight, 0.75);

struct ListPaint {
    PaintContext& ctx;
    TCustomListView& list;
    ListMetrics metrics;
    std::vector<int> rights;
    bool focused;
    bool enabled;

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
        if (&item != list.GetSelected() || focused) return;
        const bool shown = !list.GetHideSelection();
        if (brush == clHighlight) brush = shown ? clBtnFace : list.GetColor();
        if (ink == clHighlightText) ink = shown ? clWindowText : list.GetFont()->GetColor();
    }

    // The handler's colour stays, so a selected row it inked in a colour that
    // reads badly on the highlight (navy for references) is marked with a
    // light tint of the highlight and a dotted frame instead.
    bool tintsSelection(const TListItem& item, TColor brush, ImU32 ink) const {
        return &item == list.GetSelected() && brush == clHighlight &&
               contrastRatio(ink, palette::highlight) < readableContrast;
    }

    void paintHeader(const Rect& header) const {
        if (header.empty()) return;
        TextStyle style = controlText(ctx, list);
        int left = header.left;
        for (int i = 0; i < list.GetColumns()->GetCount(); ++i) {
            const TListColumn& column = *list.GetColumns()->GetItem(i);
            const Rect cell{left, header.top, rights[static_cast<std::size_t>(i)], header.bottom};
            drawButton(ctx.dl, cell, {});
            style.hAlign = hAlignOf(column.GetAlignment());
            drawText(ctx.dl, {cell.left + cellPadding, cell.top, cell.right - cellPadding, cell.bottom},
                     column.GetCaption().str(), style);
            left = cell.right;
        }
        if (left < header.right) drawButton(ctx.dl, {left, header.top, header.right, header.bottom}, {});
    }

    void paintRow(TListItem& item, const Rect& row) const {
        const TCustomDrawResult drawn = look(item);
        TColor brush;
        TColor ink;
        colours(item, drawn, brush, ink);
        const int firstRight = rights.empty() ? row.right : rights.front();
        const int lastRight = rights.empty() ? row.right : rights.back();
        const Rect marked{row.left, row.top, list.GetRowSelect() ? lastRight : firstRight,
                          row.bottom - (list.GetGridLines() ? 1 : 0)};
        const ImU32 textColor = enabled ? modelColor(ink) : palette::grayText;
        const bool tinted = tintsSelection(item, brush, textColor);
        if (brush != list.GetColor()) fillRect(ctx.dl, marked, tinted ? highlightTint : modelColor(brush));

        int textLeft = row.left + 2;
        const ImageTextures image = listImage(ctx, list.GetSmallImages(), item.GetImageIndex());
        if (drawn.PaintImages && image)
            drawImage(ctx.dl, image, textLeft, row.top + (row.height() - image.normal->height) / 2, enabled);
        if (metrics.imageWidth > 0) textLeft += metrics.imageWidth + 2;

        if (drawn.DefaultDraw) {
            TextStyle style = ctx.fonts.style(*list.GetFont(), drawn.FontStyle, textColor);
            style.vAlign = VAlign::Center;
            const TStrings& subItems = *item.GetSubItems();
            int left = row.left;
            for (std::size_t i = 0; i < rights.size(); ++i) {
                const std::string& text =
                    i == 0 ? item.GetCaption().str()
                           : (static_cast<int>(i) <= subItems.GetCount() ? subItems[static_cast<int>(i) - 1].str()
                                                                         : std::string());
                const bool report = list.GetViewStyle() == vsReport;
                style.hAlign =
                    report ? hAlignOf(list.GetColumns()->GetItem(static_cast<int>(i))->GetAlignment()) : HAlign::Left;
                const int cellLeft = i == 0 ? textLeft : left + cellPadding;
                drawText(ctx.dl, {cellLeft, row.top, rights[i] - cellPadding / 2, row.bottom}, text, style);
                left = rights[i];
            }
        }
        if (tinted) drawFocusRect(ctx.dl, marked, palette::highlight);
        else if (&item == list.GetItemFocused() && focused) drawFocusRect(ctx.dl, marked, palette::highlightText);
    }
};

}  // namespace

void paintListView(PaintContext& ctx, TCustomListView& list, const Rect& r) {
    const Rect inside = drawEdge(ctx.dl, r, Edge::Sunken);
    fillRect(ctx.dl, inside, modelColor(list.GetColor()));
    const ListMetrics metrics = listMetrics(list, ctx.fonts);
    VirtualScrollView& view = ctx.views.of(list).scroll;
    view.layout(inside, list.GetItems()->GetCount(), metrics.rowHeight, metrics.headerHeight);
    if (TListItem* wanted = list.TakeScrollRequest()) view.scrollIntoView(wanted->GetIndex());
    if (view.scroller().pageRows() != list.GetPageSize())
        list.SetPageSize(static_cast<int>(view.scroller().pageRows()));

    const Rect rows = view.rowArea();
    const ListPaint paint{
        ctx, list, metrics, columnRights(list, rows.left, rows.width()), showsFocus(list), list.IsEnabledChain()};
    paint.paintHeader(view.headerArea());
    view.draw(ctx.dl, ctx.pointer.scrollInput(list, ctx.time), ctx.dither, [&](std::int64_t row, const Rect& rowRect) {
        paint.paintRow(*list.GetItems()->GetItem(static_cast<int>(row)), rowRect);
    });
    if (!list.GetGridLines() || list.GetViewStyle() != vsReport) return;
    // The grid runs on below the last row, as far as the list reaches.
    ctx.dl.PushClipRect(rows.topLeft(), rows.bottomRight(), true);
    drawGridLines(ctx.dl, rows, paint.rights, rows.top, metrics.rowHeight, palette::gridLine);
    ctx.dl.PopClipRect();
}

}  // namespace vclimgui
