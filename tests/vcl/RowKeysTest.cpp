// How trees and lists move through their rows: the page keys by the rows
// that show, the window following the row a key moves to, and type-ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/RowKeys.h"
#include "vcl/TypeAhead.h"

namespace {

TEST(RowKeys, PageKeysGoToTheEdgeOfWhatShowsThenAPageOn) {
    struct Case {
        int Row, Top;
        std::uint16_t Key;
        int To;
    } cases[] = {
        // A hundred rows, ten showing.
        {0, 0, VK_NEXT, 9},  {4, 0, VK_NEXT, 9},   {9, 0, VK_NEXT, 18}, {95, 90, VK_NEXT, 99}, {99, 90, VK_NEXT, 99},
        {9, 0, VK_PRIOR, 0}, {18, 9, VK_PRIOR, 9}, {9, 9, VK_PRIOR, 0}, {0, 0, VK_PRIOR, 0},   {3, 0, VK_DOWN, 4},
        {3, 0, VK_UP, 2},    {0, 0, VK_UP, 0},     {3, 0, VK_HOME, 0},  {3, 0, VK_END, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.Row << " top " << c.Top << " key " << c.Key);
        EXPECT_EQ(RowAfterKey(c.Key, c.Row, 100, {.Top = c.Top, .Rows = 10}), c.To);
    }
    EXPECT_EQ(RowAfterKey(VK_NEXT, 5, 10, {.Top = 5, .Rows = 1}), 6) << "a page of one row still moves";
    EXPECT_EQ(RowAfterKey(VK_PRIOR, 5, 10, {.Top = 5, .Rows = 1}), 4);
}

TEST(RowKeys, TheWindowFollowsARowAsLittleAsItMust) {
    TRowWindow window{.Top = 10, .Rows = 10};
    window.Follow(25);
    EXPECT_EQ(window.Top, 16);
    window.Follow(20);
    EXPECT_EQ(window.Top, 16);
    window.Follow(3);
    EXPECT_EQ(window.Top, 3);
}

TEST(TypeAhead, TypedTextFindsTheNextRowStartingSoAndStartsOverAfterASecond) {
    const std::vector<AnsiString> rows = {"Action", "Align", "Anchors", "BorderIcons", "bevel", "Caption", "Color"};
    const auto textOf = [&](int row) -> const AnsiString& { return rows[static_cast<std::size_t>(row)]; };
    const int count = static_cast<int>(rows.size());
    struct Step {
        char Typed;
        int At;  // milliseconds
        int From;
        int To;
    } steps[] = {
        {'c', 0, -1, 5},    // the first row that starts so, whatever its case
        {'o', 100, 5, 6},   // "co": the current row "Caption" no longer matches
        {'a', 2000, 6, 0},  // a second later: "a" afresh, from the row after, round the end
        {'a', 2100, 0, 1},  // "aa": the same character again steps through the a's
        {'a', 2200, 1, 2},  {'a', 2300, 2, 0}, {'l', 2400, 0, -1},  // "aaaal" no row starts so
        {'b', 5000, 1, 3},  {'e', 5100, 3, 4},  // "be": the current "BorderIcons" no longer matches, "bevel" does
        {'z', 8000, 4, -1},                     // nothing: the selection stays
    };
    TTypeAhead typeAhead;
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "'" << s.Typed << "' at " << s.At);
        const int found = typeAhead.Type(s.Typed, s.At, s.From, count, textOf);
        EXPECT_EQ(found, s.To);
    }
    EXPECT_EQ(TTypeAhead().Type('x', 0, -1, 0, textOf), -1) << "no rows";
    EXPECT_TRUE(typeAhead.Typing(8999));
    EXPECT_FALSE(typeAhead.Typing(9000)) << "a second after the last key";
    EXPECT_FALSE(TTypeAhead().Typing(0)) << "nothing typed";
}

}  // namespace
