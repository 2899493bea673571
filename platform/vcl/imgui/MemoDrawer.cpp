#include <algorithm>
#include <string>
#include <vector>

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
    std::string line(int index) const { return expandTabs(raw(index)); }
    // Where the caret falls in its line as drawn.
    std::size_t caretOffset(const TCaretPos& caret) const {
        return expandTabs(std::string_view(raw(caret.Line)).substr(0, static_cast<std::size_t>(caret.Column))).size();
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

// A memo with a scroll bar scrolls by whole lines through a row view.
Rect scrollByLines(PaintContext& ctx, TMemo& memo, const Rect& inside, int lineHeight) {
    VirtualScrollView& view = ctx.views.of(memo).scroll;
    view.layout(inside, std::max(memo.GetLines()->GetCount(), 1), lineHeight);
    view.scroller().scrollTo(memo.GetTopLine());
    view.draw(ctx.dl, ctx.pointer.scrollInput(memo, ctx.time), ctx.dither, [](std::int64_t, const Rect&) {});
    if (view.scroller().topRow() != memo.GetTopLine()) memo.SetTopLine(static_cast<int>(view.scroller().topRow()));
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
    const Rect area = textArea(scrollBar ? scrollByLines(ctx, memo, inside, lineHeight) : inside);
    const MemoText text(memo, font, area.width());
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
            const int left = style.hAlign == HAlign::Center ? area.left + (area.width() - width) / 2
                             : style.hAlign == HAlign::Right ? area.right - width
                                                            : area.left;
            const std::size_t into = std::min(caretAt, rows[i].end) - rows[i].begin;
            drawCaret(ctx.dl, left + measureText(font, row.substr(0, into)).width, y, lineHeight, style.color);
        }
    }
    ctx.dl.PopClipRect();
}

}  // namespace vclimgui
