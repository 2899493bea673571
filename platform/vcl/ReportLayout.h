// How a list view's report lays out its header and cells, for the model
// (which fits columns to their texts and finds the dividers under a point)
// and the renderer alike.
#pragma once

namespace ReportLayout {

// The header is a line of text and this much more high.
constexpr int HeaderPadding = 6;
// A header caption keeps this far from both sides of its cell.
constexpr int CaptionInset = 6;
// The first column's image is this far in, and its text this far after it.
constexpr int ImageInset = 2;
// The other columns' text starts this far in.
constexpr int TextInset = 6;
// Text ends this far before the cell's right edge.
constexpr int TextEndInset = 3;
// A divider is grabbed this far on either side of it.
constexpr int DividerReach = 4;

// Where a cell's text starts, from the cell's left edge.
constexpr int TextLeft(int column, int imageWidth) {
    return column == 0 ? ImageInset + (imageWidth > 0 ? imageWidth + ImageInset : 0) : TextInset;
}

// How wide a cell must be to show a text that wide whole.
constexpr int CellWidthFor(int column, int imageWidth, int textWidth) {
    return TextLeft(column, imageWidth) + textWidth + TextEndInset;
}

constexpr int CaptionWidthFor(int textWidth) { return 2 * CaptionInset + textWidth; }

}  // namespace ReportLayout
