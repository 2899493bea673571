// How edit boxes and memos lay out their text: tab stops, the rows a wrapped
// line breaks into, where a caret is drawn and which column lies under a
// point. The model places the caret where a click falls with it and the
// renderer draws with it, so both see the same layout; widths come from the
// caller (the text measurer for a TFont, or the renderer's face).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/Controls.h"

// The width in pixels of a piece of text in one font.
using TTextWidth = std::function<int(std::string_view text)>;
// Widths from the installed text measurer (see Graphics.h).
TTextWidth MeasuredWidth(const TFont& font);

// Character boundaries of UTF-8 text, as byte offsets; what a character is
// says rtl/Utf8.h (a byte that starts no well-formed sequence is one).
int NextCharacter(std::string_view text, int offset);
int PreviousCharacter(std::string_view text, int offset);
// The offset itself when a character starts there, else the start of the
// character it falls in; clamped into the text.
int CharacterStart(std::string_view text, int offset);
int CharacterCount(std::string_view text);

// Where text `width` wide starts in `room` pixels, as aligned.
int AlignedLeft(TAlignment alignment, int room, int width);

struct TTextRow {
    std::size_t Begin = 0;  // byte offsets into the line as drawn
    std::size_t End = 0;
    friend bool operator==(const TTextRow&, const TTextRow&) = default;
};

// One line of text as it is drawn. Tabs become spaces up to the next tab
// stop, every eight average characters of the font as the classic edit
// control sets them, so that tabbed columns line up within a space. With a
// wrap width the line breaks into rows that fit it, between words where it
// can (a word longer than the width breaks where it must); blanks where a row
// breaks belong to neither row. There is at least one row, even for an empty
// line. Columns are byte offsets into the text as given.
class TEditLine {
public:
    // A wrap width of 0 keeps the line in one row, however wide.
    TEditLine(std::string_view text, TTextWidth width, int wrapWidth = 0);

    // The line as given, and as drawn.
    const std::string& Text() const { return FText; }
    const std::string& Drawn() const { return FDrawn; }
    const std::vector<TTextRow>& Rows() const { return FRows; }
    int RowCount() const { return static_cast<int>(FRows.size()); }
    std::string_view RowText(int row) const;

    // The row a caret at the column is drawn in (at a break, the next row's
    // start) and its x from that row's start.
    int RowOf(int column) const;
    int CaretX(int column) const;
    // The column whose caret in the row lies nearest x, counted from the
    // row's start; ties go to the earlier column.
    int ColumnAt(int row, int x) const;

private:
    std::size_t DrawnOffset(int column) const;
    std::vector<TTextRow> Wrap(int wrapWidth) const;

    std::string FText;
    TTextWidth FWidth;
    std::string FDrawn;
    std::vector<std::size_t> FDrawnOffsets;  // per byte of the text and its end; empty: the same offsets
    std::vector<TTextRow> FRows;
};
