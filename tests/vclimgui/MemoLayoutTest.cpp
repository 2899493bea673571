// A memo's lines laid out once and kept between frames: after each kind of
// change, what is kept is what a layout made afresh holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/MemoLayout.h"

namespace vclimgui {
namespace {

// Every line's rows as texts, then the row each line starts at.
struct Rows {
    // Indexed by line, then by row within that line.
    std::vector<std::vector<std::string>> texts;
    // One entry longer than texts: the last is the row after the final line, which is the total
    // number of rows.
    std::vector<std::int64_t> firsts;
    // Compares both members, so equal texts with shifted row numbers still count as a difference.
    friend bool operator==(const Rows&, const Rows&) = default;
};

// Copies a layout into plain values, so that two layouts can be compared whatever they hold
// inside.
Rows rowsOf(const MemoLayout& layout) {
    Rows rows;
    for (int i = 0; i < layout.lineCount(); ++i) {
        std::vector<std::string> line;
        for (int row = 0; row < layout.line(i).RowCount(); ++row) line.emplace_back(layout.line(i).RowText(row));
        rows.texts.push_back(line);
        rows.firsts.push_back(layout.firstRow(i));
    }
    rows.firsts.push_back(layout.firstRow(layout.lineCount()));
    return rows;
}

void key(TMemo& memo, std::uint16_t pressed) { memo.KeyDown(pressed, {}); }

// The steps build on each other: each changes the memo the previous one left, and kept is updated
// through them all while fresh starts empty each time. Reordering or removing a step changes what
// the later ones test.
TEST(MemoLayout, WhatIsKeptIsWhatALayoutMadeAfreshHoldsAfterEveryChange) {
    testing::RenderHarness harness;
    ImFont& face = harness.desktop().fontNow(FontFamily::Sans, 12, false);
    ImFont& larger = harness.desktop().fontNow(FontFamily::Sans, 15, false);
    TMemo memo(nullptr);
    memo.SetTextRect({0, 0, 120, 80});
    // The face is the one to lay out with after the change, so "another face" can leave the memo
    // alone and vary only the font.
    struct Step {
        const char* name;
        std::function<void()> change;
        ImFont* face;
    } steps[] = {
        {"lines set",
         [&] { memo.GetLines()->SetText("the memo wraps between words\n" + std::string(300, 'x') + "\n\ttab\tline"); },
         &face},
        {"typed into the long word",
         [&] {
             memo.SetCaretPos({1, 150});
             memo.TextInput("yyy");
         },
         &face},
        {"Enter breaks the line", [&] { key(memo, VK_RETURN); }, &face},
        {"Backspace joins it again", [&] { key(memo, VK_BACK); }, &face},
        {"a line added", [&] { memo.GetLines()->Add("added"); }, &face},
        {"the first line deleted", [&] { memo.GetLines()->Delete(0); }, &face},
        {"a line put as it was", [&] { memo.GetLines()->Put(0, memo.GetLines()->Get(0)); }, &face},
        {"the same texts twice", [&] { memo.GetLines()->SetText("same\nsame\nsame"); }, &face},
        {"one of them deleted", [&] { memo.GetLines()->Delete(1); }, &face},
        {"narrower",
         [&] {
             memo.SetTextRect({0, 0, 40, 80});
         },
         &face},
        {"another face", [] {}, &larger},
        {"no wrapping", [&] { memo.SetWordWrap(false); }, &larger},
        {"no lines", [&] { memo.GetLines()->Clear(); }, &larger},
    };
    // Declared outside the loop on purpose: made anew for each step, it would have nothing to keep
    // and the comparison would prove nothing.
    MemoLayout kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        kept.update(memo, *step.face);
        MemoLayout fresh;
        fresh.update(memo, *step.face);
        EXPECT_EQ(rowsOf(kept), rowsOf(fresh));
        // A memo without lines still has one line in its layout, hence the 1 after Clear.
        EXPECT_EQ(kept.lineCount(), std::max(memo.GetLines()->GetCount(), 1));
    }
    // The steps left wrapping off and the text rectangle 40 wide, so wrapping is turned on again
    // and the long word breaks into many rows.
    memo.SetWordWrap(true);
    memo.GetLines()->SetText(std::string(300, 'x'));
    kept.update(memo, face);
    EXPECT_GT(kept.line(0).RowCount(), 10) << "the long word wraps";
    // Row 5 lies within the single line, which has more than 10 rows; row 1000 is beyond its 300
    // characters and falls back to the last line, also 0.
    EXPECT_EQ(kept.lineAtRow(5), 0);
    EXPECT_EQ(kept.lineAtRow(1000), 0) << "past the rows, the last line";
}

}  // namespace
}  // namespace vclimgui
