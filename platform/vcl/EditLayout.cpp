#include "vcl/EditLayout.h"

#include <algorithm>

#include "rtl/Utf8.h"

namespace {

constexpr int TabStopCharacters = 8;
constexpr std::string_view AverageSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool Starts(std::string_view text, int offset) { return StartsUtf8Character(text, static_cast<std::size_t>(offset)); }

std::size_t Next(std::string_view text, std::size_t offset) {
    do ++offset;
    while (offset < text.size() && !StartsUtf8Character(text, offset));
    return offset;
}

// The first character boundary at or after an offset, and the last at or
// before it (but not before `floor`, a boundary).
std::size_t BoundaryFrom(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    while (offset < text.size() && !StartsUtf8Character(text, offset)) ++offset;
    return offset;
}

std::size_t BoundaryBefore(std::string_view text, std::size_t offset, std::size_t floor) {
    while (offset > floor && !StartsUtf8Character(text, offset)) --offset;
    return offset;
}

// The furthest character boundary after `at` whose text from `at` fits, or
// `at` when not even one character does. Widths grow with the text, so it is
// searched for: from a guess (what the row before took) by steps that double
// away from it, then by halves. A row costs a few measurements of about its
// own length however long the line, where trying every end would cost the
// square of the line's length for a word as long as the line.
std::size_t FurthestFit(std::string_view line, std::size_t at, std::size_t guess,
                        const std::function<bool(std::size_t end)>& fits) {
    const std::size_t size = line.size();
    std::size_t fit = at;         // known to fit
    std::size_t over = size + 1;  // the nearest boundary known not to; none yet
    // Whether the text up to the end fits, which moves one of the two.
    const auto probe = [&](std::size_t end) {
        const bool fitting = fits(end);
        (fitting ? fit : over) = end;
        return fitting;
    };
    if (probe(BoundaryFrom(line, at + std::max<std::size_t>(guess, 1)))) {
        for (std::size_t step = 1; fit < size; step *= 2)
            if (!probe(BoundaryFrom(line, fit + step))) break;
    } else {
        for (std::size_t step = 1; over - at > step; step *= 2) {
            const std::size_t end = BoundaryBefore(line, over - step, at);
            if (end == at || probe(end)) break;
        }
    }
    while (over <= size) {
        const std::size_t half = fit + (over - fit) / 2;
        std::size_t middle = BoundaryFrom(line, half);
        if (middle >= over) middle = BoundaryBefore(line, half, fit);
        if (middle <= fit) break;
        probe(middle);
    }
    return fit;
}

// The end of the last word that ends in (at, limit]: a blank after a
// non-blank; `at` when there is none.
std::size_t LastWordEnd(std::string_view line, std::size_t at, std::size_t limit) {
    for (std::size_t end = limit; end > at; --end)
        if (line[end] == ' ' && line[end - 1] != ' ') return end;
    return at;
}

}  // namespace

TTextWidth MeasuredWidth(const TFont& font) {
    // Keeps a pointer to the font, which must outlive the function and any TEditLine holding it.
    return [font = &font](std::string_view text) { return MeasureText(*font, AnsiString(text)).cx; };
}

int NextCharacter(std::string_view text, int offset) {
    return static_cast<int>(Next(text, static_cast<std::size_t>(std::max(offset, 0))));
}

int PreviousCharacter(std::string_view text, int offset) {
    do --offset;
    while (offset > 0 && !Starts(text, offset));
    return offset;
}

int CharacterStart(std::string_view text, int offset) {
    offset = std::clamp(offset, 0, static_cast<int>(text.size()));
    while (offset > 0 && !Starts(text, offset)) --offset;
    return offset;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = Next(text, at)) ++count;
    return count;
}

int AlignedLeft(TAlignment alignment, int room, int width) {
    // Text wider than the room starts at a negative x: 140 in 100 gives -20 centred, -40
    // right-aligned.
    if (alignment == taCenter) return (room - width) / 2;
    return alignment == taRightJustify ? room - width : 0;
}

TEditLine::TEditLine(std::string_view text, TTextWidth width, int wrapWidth) : FText(text), FWidth(std::move(width)) {
    if (FText.find('\t') == std::string::npos) {
        FDrawn = FText;
    } else {
        const int average = FWidth(AverageSample) / static_cast<int>(AverageSample.size());
        // At least 1, as x is divided by it below; the same holds for the space width.
        const int stop = std::max(TabStopCharacters * average, 1);
        const int space = std::max(FWidth(" "), 1);
        for (char c : FText) {
            FDrawnOffsets.push_back(FDrawn.size());
            if (c != '\t') {
                FDrawn += c;
                continue;
            }
            const int x = FWidth(FDrawn);
            // A tab at a stop moves on to the next one. With stops every 56 pixels, x = 60 goes to
            // 112; 5-pixel spaces then fill the 52 pixels with 11, rounded up so the stop is
            // reached.
            const int next = (x / stop + 1) * stop;
            FDrawn.append(static_cast<std::size_t>((next - x + space - 1) / space), ' ');
        }
        // One more entry, so the column after the last character maps too.
        FDrawnOffsets.push_back(FDrawn.size());
    }
    FRows = wrapWidth > 0 ? Wrap(wrapWidth) : std::vector<TTextRow>{{0, FDrawn.size()}};
}

std::vector<TTextRow> TEditLine::Wrap(int wrapWidth) const {
    const std::string_view line = FDrawn;
    const std::size_t size = line.size();
    std::vector<TTextRow> rows;
    std::size_t at = 0;
    std::size_t room = 1;  // the bytes the last row had room for
    do {
        const std::size_t limit = FurthestFit(
            line, at, room, [&](std::size_t end) { return FWidth(line.substr(at, end - at)) <= wrapWidth; });
        room = std::max<std::size_t>(limit - at, 1);
        // Whole words while they fit, the blanks before each with it; the
        // line's end (its last blanks too) when it fits.
        std::size_t fit = limit == size ? size : LastWordEnd(line, at, limit);
        // Not even one word fits: as many characters as do, at least one.
        if (fit == at && at < size) fit = std::max(limit, Next(line, at));
        rows.push_back({at, fit});
        at = fit;
        while (at < size && line[at] == ' ') ++at;
    } while (at < size);
    return rows;
}

std::string_view TEditLine::RowText(int row) const {
    const TTextRow& r = FRows[static_cast<std::size_t>(std::clamp(row, 0, RowCount() - 1))];
    return std::string_view(FDrawn).substr(r.Begin, r.End - r.Begin);
}

std::size_t TEditLine::DrawnOffset(int column) const {
    const auto at = static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(FText.size())));
    return FDrawnOffsets.empty() ? at : FDrawnOffsets[at];
}

int TEditLine::RowOf(int column) const {
    const std::size_t offset = DrawnOffset(column);
    // The row wanted is the last one beginning at or before the offset.
    const auto after = std::ranges::upper_bound(FRows, offset, {}, &TTextRow::Begin);
    return std::max(static_cast<int>(after - FRows.begin()) - 1, 0);
}

int TEditLine::CaretX(int column) const {
    const TTextRow& row = FRows[static_cast<std::size_t>(RowOf(column))];
    // A caret among blanks skipped at a break is drawn at its row's end.
    const std::size_t into = std::clamp(DrawnOffset(column), row.Begin, row.End) - row.Begin;
    return FWidth(std::string_view(FDrawn).substr(row.Begin, into));
}

int TEditLine::ColumnAt(int row, int x) const {
    row = std::clamp(row, 0, RowCount() - 1);
    const TTextRow& r = FRows[static_cast<std::size_t>(row)];
    // The extra 1 on the last row lets in the column at the end of the text.
    const std::size_t limit = row + 1 < RowCount() ? FRows[static_cast<std::size_t>(row) + 1].Begin : FDrawn.size() + 1;
    // The columns of the characters the row holds (a character cut by the
    // row's start included), and its end on the last row.
    std::vector<int> columns;
    const int size = static_cast<int>(FText.size());
    for (int column = 0; column <= size; column = NextCharacter(FText, column)) {
        const std::size_t offset = DrawnOffset(column);
        if (offset >= limit) break;
        // A tab whose spaces cross a row break reaches past the row's start, so it counts in both
        // rows. That also keeps columns from being empty, which front and back below need.
        const std::size_t reach = column < size ? DrawnOffset(NextCharacter(FText, column)) : offset + 1;
        if (reach > r.Begin) columns.push_back(column);
    }
    const auto xOf = [&](int column) {
        const std::size_t into = std::clamp(DrawnOffset(column), r.Begin, r.End) - r.Begin;
        return FWidth(std::string_view(FDrawn).substr(r.Begin, into));
    };
    // Carets lie left to right: the first at or past x, or the one before it.
    const auto past = std::ranges::partition_point(columns, [&](int column) { return xOf(column) < x; });
    if (past == columns.begin()) return columns.front();
    if (past == columns.end()) return columns.back();
    // With carets at 10 and 18, x = 14 picks the first and x = 15 the second.
    return x - xOf(*(past - 1)) <= xOf(*past) - x ? *(past - 1) : *past;
}
