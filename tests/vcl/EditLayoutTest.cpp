/*
 * Checks how one line of edit text is laid out: wrapped into rows, tabs expanded, and columns
 * mapped to caret positions and back. TEditLine measures through a width function passed in, so
 * the tests supply simple ones and every pixel can be worked out by hand. Columns are byte offsets
 * into UTF-8 text and must fall on the starts of characters. One test feeds the layout a counting
 * function to bound the cost of wrapping.
 */
#include <gtest/gtest.h>

#include "vcl/EditLayout.h"

namespace {

// Every character 6 pixels wide.
const TTextWidth Fixed = [](std::string_view text) { return 6 * CharacterCount(text); };

// The rows are views, not copies, so they are good only as long as the text they look into.
std::vector<std::string_view> RowTexts(const TEditLine& line) {
    std::vector<std::string_view> rows;
    for (int i = 0; i < line.RowCount(); ++i) rows.push_back(line.RowText(i));
    return rows;
}

using Rows = std::vector<std::string_view>;

// Characters of different widths, so that rows of one line hold different counts.
int ProportionalWidth(std::string_view text) {
    // Steps by whole characters, so a two-byte letter is measured once, by its first byte, as 6
    // pixels wide.
    int width = 0;
    for (int at = 0; at < static_cast<int>(text.size()); at = NextCharacter(text, at))
        width += text[static_cast<std::size_t>(at)] == 'i' ? 2 : text[static_cast<std::size_t>(at)] == 'W' ? 10 : 6;
    return width;
}

}  // namespace

TEST(EditLayout, LinesWrapBetweenWordsAndBreakWordsTooLongForARow) {
    // A row of 60 pixels holds ten characters. "the memo" takes eight, and "wraps" no longer fits
    // after the blank.
    EXPECT_EQ(RowTexts(TEditLine("the memo wraps", Fixed, 60)), (Rows{"the memo", "wraps"}));
    EXPECT_EQ(RowTexts(TEditLine("word  after   blanks ", Fixed, 60)), (Rows{"word", "after", "blanks "}))
        << "blanks at a break belong to neither row; at the end, to the last";
    // Five characters fit. The long word is cut into fives, and its rest "klm" with " no" would
    // make six, so "no" gets its own row.
    EXPECT_EQ(RowTexts(TEditLine("abcdefghijklm no", Fixed, 30)), (Rows{"abcde", "fghij", "klm", "no"}));
    EXPECT_EQ(RowTexts(TEditLine("\xC3\xA9\xC3\xA9\xC3\xA9", Fixed, 12)), (Rows{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}))
        << "a character is never cut";
    EXPECT_EQ(RowTexts(TEditLine("xyz", Fixed, 1)), (Rows{"x", "y", "z"})) << "one character a row at least";
    EXPECT_EQ(RowTexts(TEditLine("", Fixed, 60)), (Rows{""}));
    EXPECT_EQ(RowTexts(TEditLine("the memo wraps", Fixed)), (Rows{"the memo wraps"})) << "no wrap width";
}

TEST(EditLayout, RowsHoldAsMuchAsFitsOfCharactersOfDifferentWidths) {
    struct Case {
        const char* Text;
        int WrapWidth;
        Rows Expected;
    } cases[] = {
        {"xxxxxxxxxxxxxxxxxxxx", 40, {"xxxxxx", "xxxxxx", "xxxxxx", "xx"}},
        {"WWWiiiiiiiiWWW", 30, {"WWW", "iiiiiiiiW", "WW"}},
        {"iiiiiiiiiiiiiiiiiiiiWWWWWiiii", 20, {"iiiiiiiiii", "iiiiiiiiii", "WW", "WW", "Wiiii"}},
        {"aa bb cc dd", 40, {"aa bb", "cc dd"}},
        {"a xxxxxxxxxx b", 30, {"a", "xxxxx", "xxxxx", "b"}},
        {"WiW ii W", 22, {"WiW", "ii W"}},
    };
    // Worked for the second case, at 30 pixels: three W fill the first row; eight i take 16, one W
    // makes 26 and another would make 36, so it starts the last row.
    for (const Case& c : cases)
        EXPECT_EQ(RowTexts(TEditLine(c.Text, ProportionalWidth, c.WrapWidth)), c.Expected)
            << '"' << c.Text << "\" at " << c.WrapWidth;
}

// A word of 10,000 characters, a line long: every row as full as the width
// allows, the rows together the whole word, the caret in the row of its column.
TEST(EditLayout, AWordAsLongAsTheLineBreaksAtTheWidthAndTheCaretFindsItsRow) {
    std::string word;
    // Mixes widths of 6, 10 and 2 pixels and characters of one and two bytes, so rows differ in
    // both their character and byte counts.
    for (int i = 0; i < 10000; ++i) word += i % 7 == 3 ? "\xC3\xA9" : i % 5 == 0 ? "W" : "i";
    const int wrapWidth = 97;
    const TEditLine line(word, ProportionalWidth, wrapWidth);
    std::string joined;
    for (int row = 0; row < line.RowCount(); ++row) {
        const std::string_view text = line.RowText(row);
        joined += text;
        ASSERT_LE(ProportionalWidth(text), wrapWidth) << "row " << row;
        // Fitting the width is not enough: with the next row's first character added, the row must
        // be too wide. This holds because the word has no blanks, so rows break only for want of
        // room.
        if (row + 1 < line.RowCount()) {
            const std::string_view next = line.RowText(row + 1);
            const std::string withNext = std::string(text) + std::string(next.substr(0, NextCharacter(next, 0)));
            ASSERT_GT(ProportionalWidth(withNext), wrapWidth) << "row " << row << " could hold one more";
        }
    }
    // No byte may be lost or doubled at a break inside a word, unlike the blanks dropped between
    // words.
    EXPECT_EQ(joined, word);

    // With no blank at the break, one row's End is the next row's Begin, and that column belongs
    // to the next row. So End - 1 is tested for row 2, not End.
    const TTextRow third = line.Rows()[2];
    EXPECT_EQ(line.RowOf(static_cast<int>(third.Begin)), 2) << "a row's start is in it";
    EXPECT_EQ(line.CaretX(static_cast<int>(third.Begin)), 0);
    EXPECT_EQ(line.RowOf(static_cast<int>(third.End) - 1), 2);
    EXPECT_EQ(line.RowOf(static_cast<int>(word.size())), line.RowCount() - 1);
    EXPECT_EQ(line.CaretX(static_cast<int>(word.size())), ProportionalWidth(line.RowText(line.RowCount() - 1)));
}

// Wrapping is linear in the line: each character is measured a few times,
// however long the line, one word or many.
TEST(EditLayout, WrappingMeasuresEachCharacterOfTheLineAFewTimesAtMost) {
    std::size_t measured = 0;
    const TTextWidth counting = [&](std::string_view text) {
        // Counts the bytes passed in over all calls, which is the work the wrapping causes.
        measured += text.size();
        return ProportionalWidth(text);
    };
    std::string words;
    while (words.size() < 100000) words += "Wii iiW iWiWi ";
    struct Case {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"a word of a thousand", std::string(1000, 'x')},
        {"a word of a hundred thousand", std::string(100000, 'x')},
        {"a word of mixed widths", std::string(50000, 'i') + std::string(50000, 'W')},
        {"words", words},
    };
    for (const Case& c : cases) {
        measured = 0;
        const TEditLine line(c.Text, counting, 100);
        // Sixteen x of 6 pixels fit in 100. Measuring the row anew for each character added would
        // cost 1 + 2 + ... + 17 = 153 bytes per row of 16, over nine times the text, and break the
        // limit of four.
        EXPECT_LE(measured, 4 * c.Text.size()) << c.Name << ": " << line.RowCount() << " rows";
    }
}

TEST(EditLayout, TabsReachTheNextStopOfEightAverageCharacters) {
    const TEditLine line("ab\tc\t\td", Fixed);
    // A stop comes every 8 characters, or 48 pixels. After "ab" the tab fills 6 places, after "c"
    // 7, and a tab that starts on a stop fills a whole 8. So "d" stands at place 24, which is x =
    // 144.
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
    // Column 14 is the end of the text, five characters into the second row.
    EXPECT_EQ(line.CaretX(14), 30);
}

TEST(EditLayout, AClickFindsTheNearestColumnOfItsRow) {
    const TEditLine line("the memo wraps", Fixed, 60);
    EXPECT_EQ(line.ColumnAt(0, 14), 2) << "nearer the boundary at 12 than at 18";
    EXPECT_EQ(line.ColumnAt(0, 15), 2) << "a tie goes to the earlier column";
    EXPECT_EQ(line.ColumnAt(0, 16), 3);
    EXPECT_EQ(line.ColumnAt(0, -5), 0);
    EXPECT_EQ(line.ColumnAt(0, 200), 8) << "past the row's end: its end, before the blank of the break";
    // The second row starts at column 9, and x = 7 is nearest the boundary at 6, one character on.
    EXPECT_EQ(line.ColumnAt(1, 7), 10);
    EXPECT_EQ(line.ColumnAt(1, 200), 14);
    EXPECT_EQ(line.ColumnAt(5, 0), 9) << "rows beyond the last are the last";

    const TEditLine tabbed("a\tb", Fixed);
    // The tab spans x from 6 to 48, so its middle at 27 decides between the columns on either side
    // of it.
    EXPECT_EQ(tabbed.ColumnAt(0, 20), 1) << "before the tab";
    EXPECT_EQ(tabbed.ColumnAt(0, 40), 2) << "after it";
    const TEditLine accented("\xC3\xA9t\xC3\xA9", Fixed);
    // The first letter ends at x = 6 but takes two bytes, so the column is 2. The boundary at 18
    // is the end of the text, column 5.
    EXPECT_EQ(accented.ColumnAt(0, 7), 2) << "columns are bytes, at characters' starts";
    EXPECT_EQ(accented.ColumnAt(0, 17), 5);
}

TEST(EditLayout, CharacterBoundariesAndAlignment) {
    // Byte 0 is "a", bytes 1 and 2 are one letter, byte 3 is "z". An offset inside the letter goes
    // back to 1, and one beyond the text is cut to its length of 4.
    const std::string_view text = "a\xC3\xA9z";
    EXPECT_EQ(NextCharacter(text, 1), 3);
    EXPECT_EQ(PreviousCharacter(text, 3), 1);
    EXPECT_EQ(CharacterStart(text, 2), 1);
    EXPECT_EQ(CharacterStart(text, 9), 4);
    EXPECT_EQ(CharacterCount(text), 3);
    const std::string_view stray = "a\x8F\xC3z";  // a continuation byte astray, a lead byte cut short
    // In malformed text each stray byte counts as a character of its own, so stepping moves on by
    // one byte and never swallows the "z".
    EXPECT_EQ(NextCharacter(stray, 0), 1);
    EXPECT_EQ(NextCharacter(stray, 1), 2);
    EXPECT_EQ(PreviousCharacter(stray, 3), 2);
    EXPECT_EQ(CharacterStart(stray, 1), 1);
    EXPECT_EQ(CharacterCount(stray), 4);
    EXPECT_EQ(AlignedLeft(taLeftJustify, 100, 40), 0);
    // The 59 pixels left over are halved and rounded down to 29.
    EXPECT_EQ(AlignedLeft(taCenter, 100, 41), 29);
    EXPECT_EQ(AlignedLeft(taRightJustify, 100, 40), 60);
}
