#include <algorithm>
#include <string>
#include <vector>

#include "ClassicMetrics.h"
#include "ControlDrawers.h"
#include "PaintContext.h"
#include "TextBox.h"
#include "WordWrap.h"

namespace vclimgui {

namespace {

// A memo's lines as drawn: tabs laid out, broken into rows when it wraps.
class MemoText {
public:
    MemoText(TMemo& memo, ImFont& font, int width) : memo_(memo), font_(font), width_(width) {}

    int lineCount() const { return std::max(memo_.GetLines()->GetCount(), 1); }
    std::string line(int index) const { return expandTabs(font_, raw(index)); }
    // Where the caret falls in its line as drawn.
    std::size_t caretOffset(const TCaretPos& caret) const {
        return expandTabs(font_, std::string_view(raw(caret.Line)).substr(0, static_cast<std::size_t>(caret.Column))).size();
    }
    std::vector<TextRow> rows(const std::string& text) const {
        if (memo_.GetWordWrap()) return wrapText(font_, text, width_);
        return {{0, text.size()}};
    }
    // Whole lines that fit from the top line, counting the room below the
    // last line a row a line.
    int linesFitting(int rowsFit) const {
        int rows = 0;
        int lines = 0;
        int index = memo_.GetTopLine();
        for (; index < lineCount(); ++index, ++lines) {
            const int height = static_cast<int>(this->rows(line(index)).size());
            if (rows + height > rowsFit) break;
            rows += height;
        }
        if (index == lineCount()) lines += rowsFit - rows;
        return std::max(lines, 1);
    }

private:
    std::string raw(int index) const {
        return index < memo_.GetLines()->GetCount() ? memo_.GetLines()->Get(index).str() : std::string();
    }

    TMemo& memo_;
    ImFont& font_;
    int width_;
};

void tellVisibleLines(TMemo& memo, const MemoText& text, int rowsFit) {
    // Telling brings the caret's line into view, so it is told only when
    // the count changes; the count depends on the top line it may move.
    for (int round = 0; round < 2; ++round) {
        const int fitting = text.linesFitting(rowsFit);
        if (fitting == memo.GetVisibleLineCount()) return;
        memo.SetVisibleLineCount(fitting);
    }
}

// With a scroll bar the memo scrolls through a row view by whole lines; the
// bar counts the rows the lines wrap into. Returns where the rows go.
Rect scrollLines(PaintContext& ctx, TMemo& memo, const MemoText& text, const Rect& inside, int lineHeight) {
    std::vector<std::int64_t> firstRows{0};
    for (int i = 0; i < text.lineCount(); ++i)
        firstRows.push_back(firstRows.back() +
                            (memo.GetWordWrap() ? static_cast<std::int64_t>(text.rows(text.line(i)).size()) : 1));
    const int top = memo.GetTopLine();
    VirtualScrollView& view = ctx.views.of(memo).scroll;
    view.layout(inside, firstRows.back(), lineHeight, 0, VirtualScrollView::Bar::Always);
    view.scroller().scrollTo(firstRows[static_cast<std::size_t>(top)]);
    view.draw(ctx.dl, ctx.pointer.scrollInput(memo, ctx.time), ctx.dither, [](std::int64_t, const Rect&) {});
    const std::int64_t row = view.scroller().topRow();
    int line = static_cast<int>(std::upper_bound(firstRows.begin(), firstRows.end(), row) - firstRows.begin()) - 1;
    // Moving down within a wrapped top line moves to the next line.
    if (row > firstRows[static_cast<std::size_t>(top)]) line = std::max(line, top + 1);
    line = std::min(line, text.lineCount() - 1);
    if (line != top) memo.SetTopLine(line);
    return view.rowArea();
}

}  // namespace

void paintMemo(PaintContext& ctx, TMemo& memo, const Rect& r) {
    const Rect inside = drawTextBox(ctx.dl, memo, r);
    TextStyle style = controlText(ctx, memo, hAlignOf(memo.GetAlignment()), VAlign::Top);
    if (!memo.IsEnabledChain()) style.color = palette::grayText;
    ImFont& font = *style.font;
    const int lineHeight = std::max(measureText(font, "").height, 1);
    const bool scrollBar = memo.GetScrollBars() == ssVertical || memo.GetScrollBars() == ssBoth;
    const Rect rows =
        scrollBar ? Rect{inside.left, inside.top, inside.right - metrics::scrollBarWidth, inside.bottom} : inside;
    const Rect area = textArea(rows);
    const MemoText text(memo, font, area.width());
    if (scrollBar) scrollLines(ctx, memo, text, inside, lineHeight);
    tellVisibleLines(memo, text, std::max(area.height() / lineHeight, 1));

    const TCaretPos caret = memo.GetCaretPos();
    const bool caretShown = showsFocus(memo);
    ctx.dl.PushClipRect(area.topLeft(), area.bottomRight(), true);
    int y = area.top;
    for (int index = memo.GetTopLine(); index < text.lineCount() && y < area.bottom; ++index) {
        const std::string line = text.line(index);
        const std::vector<TextRow> rows = text.rows(line);
        const std::size_t caretAt = caretShown && caret.Line == index ? text.caretOffset(caret) : std::string::npos;
        for (std::size_t i = 0; i < rows.size(); ++i, y += lineHeight) {
            const std::string_view row = std::string_view(line).substr(rows[i].begin, rows[i].end - rows[i].begin);
            const Rect rowRect{area.left, y, area.right, y + lineHeight};
            drawText(ctx.dl, rowRect, row, style);
            const bool lastRow = i + 1 == rows.size();
            if (caretAt == std::string::npos || caretAt < rows[i].begin || (!lastRow && caretAt >= rows[i + 1].begin))
                continue;
            const int width = measureText(font, row).width;
            const int left = style.hAlign == HAlign::Center  ? area.left + (area.width() - width) / 2
                             : style.hAlign == HAlign::Right ? area.right - width
                                                             : area.left;
            const std::size_t into = std::min(caretAt, rows[i].end) - rows[i].begin;
            drawCaret(ctx.dl, left + measureText(font, row.substr(0, into)).width, y, lineHeight, style.color);
        }
    }
    ctx.dl.PopClipRect();
}

}  // namespace vclimgui
