#include <algorithm>
#include <string>
#include <vector>

#include "vcl/StdCtrls.h"
#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/TextBox.h"

namespace vclimgui {

namespace {

// A memo's lines as the model lays them out: tabs at their stops, broken
// into rows at the width the memo wraps at.
class MemoText {
public:
    MemoText(TMemo& memo, ImFont& font) : memo_(memo), width_(widthIn(font)) {}

    int lineCount() const { return std::max(memo_.GetLines()->GetCount(), 1); }
    TEditLine line(int index) const {
        const std::string raw =
            index < memo_.GetLines()->GetCount() ? memo_.GetLines()->Get(index).str() : std::string();
        return TEditLine(raw, width_, memo_.GetWrapWidth());
    }
    // Whole lines that fit from the top line, counting the room below the
    // last line a row a line.
    int linesFitting(int rowsFit) const {
        int rows = 0;
        int lines = 0;
        int index = memo_.GetTopLine();
        for (; index < lineCount(); ++index, ++lines) {
            const int height = line(index).RowCount();
            if (rows + height > rowsFit) break;
            rows += height;
        }
        if (index == lineCount()) lines += rowsFit - rows;
        return std::max(lines, 1);
    }

private:
    TMemo& memo_;
    TTextWidth width_;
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
        firstRows.push_back(firstRows.back() + (memo.GetWordWrap() ? text.line(i).RowCount() : 1));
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
    TextStyle style = controlText(ctx, memo, HAlign::Left, VAlign::Top);
    if (!memo.IsEnabledChain()) style.color = palette::grayText;
    const int lineHeight = memo.GetLineHeight();
    const bool scrollBar = memo.GetScrollBars() == ssVertical || memo.GetScrollBars() == ssBoth;
    const Rect rows =
        scrollBar ? Rect{inside.left, inside.top, inside.right - metrics::scrollBarWidth, inside.bottom} : inside;
    const Rect area = textArea(memo, rows);
    const MemoText text(memo, *style.font);
    if (scrollBar) scrollLines(ctx, memo, text, inside, lineHeight);
    tellVisibleLines(memo, text, std::max(area.height() / lineHeight, 1));

    const TCaretPos caret = memo.GetCaretPos();
    const bool caretShown = showsFocus(memo);
    const std::optional<TextSelection> selection = shownSelection(memo);
    ctx.dl.PushClipRect(area.topLeft(), area.bottomRight(), true);
    int y = area.top;
    for (int index = memo.GetTopLine(); index < text.lineCount() && y < area.bottom; ++index) {
        const TEditLine line = text.line(index);
        const int caretRow = caretShown && caret.Line == index ? line.RowOf(caret.Column) : -1;
        for (int i = 0; i < line.RowCount(); ++i, y += lineHeight) {
            // Aligned as the model reckons a click's column.
            const int left = area.left + AlignedLeft(memo.GetAlignment(), area.width(),
                                                     measureText(*style.font, line.RowText(i)).width);
            drawTextRow(ctx.dl, {left, y, area.right, y + lineHeight}, line, index, i, style, selection);
            if (i == caretRow) drawCaret(ctx.dl, left + line.CaretX(caret.Column), y, lineHeight, style.color);
        }
    }
    ctx.dl.PopClipRect();
}
const DrawerRegistration memoDrawer(paintMemo);

}  // namespace vclimgui
