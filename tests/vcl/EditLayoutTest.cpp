/*
 * Checks how one line of edit text is split into rows and how its columns turn into pixels and
 * back. A line is built from a text, a width-measuring function and an optional wrap width, and is
 * then only queried. The measurer here gives each character 6 pixels, so expected positions can be
 * worked out by hand. Columns are byte offsets into the text, while widths count whole UTF-8
 * characters.
 */
#include <gtest/gtest.h>

#include "vcl/EditLayout.h"

namespace {

// Every character 6 pixels wide.
const TTextWidth Fixed = [](std::string_view text) { return 6 * CharacterCount(text); };

std::vector<std::string_view> RowTexts(const TEditLine& line) {
    std::vector<std::string_view> rows;
    for (int i = 0; i < line.RowCount(); ++i) rows.push_back(line.RowText(i));
    return rows;
}

using Rows = std::vector<std::string_view>;

}  // namespace

TEST(EditLayout, LinesWrapBetweenWordsAndBreakWordsTooLongForARow) {
    // 60 pixels hold 10 characters: "the memo" takes 8, and adding " wraps" would make 14.
    EXPECT_EQ(RowTexts(TEditLine("the memo wraps", Fixed, 60)), (Rows{"the memo", "wraps"}));
    EXPECT_EQ(RowTexts(TEditLine("word  after   blanks ", Fixed, 60)), (Rows{"word", "after", "blanks "}))
        << "blanks at a break belong to neither row; at the end, to the last";
    // Rows of 5 characters. The rest, "klm no", is 6 long, so it breaks at the blank.
    EXPECT_EQ(RowTexts(TEditLine("abcdefghijklm no", Fixed, 30)), (Rows{"abcde", "fghij", "klm", "no"}));
    EXPECT_EQ(RowTexts(TEditLine("\xC3\xA9\xC3\xA9\xC3\xA9", Fixed, 12)), (Rows{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}))
        << "a character is never cut";
    EXPECT_EQ(RowTexts(TEditLine("xyz", Fixed, 1)), (Rows{"x", "y", "z"})) << "one character a row at least";
    EXPECT_EQ(RowTexts(TEditLine("", Fixed, 60)), (Rows{""}));
    EXPECT_EQ(RowTexts(TEditLine("the memo wraps", Fixed)), (Rows{"the memo wraps"})) << "no wrap width";
}

TEST(EditLayout, TabsReachTheNextStopOfEightAverageCharacters) {
    const TEditLine line("ab\tc\t\td", Fixed);
    // A stop comes every 8 characters, or 48 pixels. After "ab" the first tab fills 6; after c at
    // 8 the next fills 7 up to 16, and the last a full 8 up to 24, where d stands at 24 * 6 = 144.
    EXPECT_EQ(line.Drawn(), "ab      c" + std::string(7, ' ') + std::string(8, ' ') + "d");
    EXPECT_EQ(line.CaretX(3), 48) << "after the tab, at the first stop";
    EXPECT_EQ(line.CaretX(6), 144);
}

TEST(EditLayout, TheCaretIsDrawnWhereItsColumnFallsAndAtABreakOnTheNextRow) {
    const TEditLine line("the memo wraps", Fixed, 60);
    EXPECT_EQ(line.RowOf(8), 0) << "the end of the first row, before the blank";
    EXPECT_EQ(line.CaretX(8), 48);
    EXPECT_EQ(line.RowOf(9), 1) << "the start of the second row";
    EXPECT_EQ(line.CaretX(9), 0);
    EXPECT_EQ(line.CaretX(14), 30);
}

TEST(EditLayout, AClickFindsTheNearestColumnOfItsRow) {
    const TEditLine line("the memo wraps", Fixed, 60);
    EXPECT_EQ(line.ColumnAt(0, 14), 2) << "nearer the boundary at 12 than at 18";
    EXPECT_EQ(line.ColumnAt(0, 15), 2) << "a tie goes to the earlier column";
    EXPECT_EQ(line.ColumnAt(0, 16), 3);
    EXPECT_EQ(line.ColumnAt(0, -5), 0);
    EXPECT_EQ(line.ColumnAt(0, 200), 8) << "past the row's end: its end, before the blank of the break";
    // The second row starts at column 9, and 7 pixels is nearest to the boundary at 6, one
    // character on.
    EXPECT_EQ(line.ColumnAt(1, 7), 10);
    EXPECT_EQ(line.ColumnAt(1, 200), 14);
    EXPECT_EQ(line.ColumnAt(5, 0), 9) << "rows beyond the last are the last";

    const TEditLine tabbed("a\tb", Fixed);
    // The tab spans 6 to 48, with its middle at 27: 20 falls before that, 40 after.
    EXPECT_EQ(tabbed.ColumnAt(0, 20), 1) << "before the tab";
    EXPECT_EQ(tabbed.ColumnAt(0, 40), 2) << "after it";
    const TEditLine accented("\xC3\xA9t\xC3\xA9", Fixed);
    EXPECT_EQ(accented.ColumnAt(0, 7), 2) << "columns are bytes, at characters' starts";
    // Boundaries are at columns 0, 2, 3 and 5, drawn at 0, 6, 12 and 18; 17 is nearest to 18.
    EXPECT_EQ(accented.ColumnAt(0, 17), 5);
}

TEST(EditLayout, CharacterBoundariesAndAlignment) {
    const std::string_view text = "a\xC3\xA9z";
    EXPECT_EQ(NextCharacter(text, 1), 3);
    EXPECT_EQ(PreviousCharacter(text, 3), 1);
    EXPECT_EQ(CharacterStart(text, 2), 1);
    // An offset past the end is brought back to the text's length of 4 bytes.
    EXPECT_EQ(CharacterStart(text, 9), 4);
    EXPECT_EQ(CharacterCount(text), 3);
    EXPECT_EQ(AlignedLeft(taLeftJustify, 100, 40), 0);
    // The odd pixel is dropped: (100 - 41) / 2 gives 29.
    EXPECT_EQ(AlignedLeft(taCenter, 100, 41), 29);
    EXPECT_EQ(AlignedLeft(taRightJustify, 100, 40), 60);
}
