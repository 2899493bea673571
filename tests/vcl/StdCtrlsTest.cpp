/*
 * Drives the edit, memo, label, check box and list box as a user would and checks the text, caret,
 * selection or size that results. The memo tests share a fixture whose keys and typing pass
 * through a headless driver and take effect when the application processes its messages. The other
 * tests need no form: they call KeyDown or TextInput directly, or hand a click message to the
 * control. Caret positions are a line and a column, both from zero, with columns counted in bytes.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/vcl/FixedMeasurer.h"
#include "vcl/EditLayout.h"
#include "vcl/StdCtrls.h"

namespace {

// A memo on a shown form, driven by keys and typing as the user would.
struct MemoTest : testing::Test {
    TForm Form{nullptr};
    // Owned by Form, which frees it, so Form must be declared before it.
    TMemo* Memo = new TMemo(&Form);
    THeadlessDriver Driver;

    MemoTest() {
        Memo->SetParent(&Form);
        Form.Show();
    }
    // Hides the form while the driver and the memo still exist, since members are destroyed after
    // this body.
    ~MemoTest() override { Form.Hide(); }

    // The keys all go to the driver first and are processed together, so their effect can be
    // checked only once this returns.
    void Keys(std::initializer_list<std::uint16_t> keys, TShiftState shift = {}) {
        for (std::uint16_t key : keys) Driver.Key(key, shift);
        Application->ProcessMessages();
    }
    void Type(const char* text) {
        Driver.Type(text);
        Application->ProcessMessages();
    }
};

// Skips the driver and the message queue, so it works on a control without a form. The coordinates
// are the control's own.
void ClickAt(TControl& control, int x, int y) {
    TInputMessage click;
    click.Kind = TInputMessage::imClick;
    click.X = x;
    click.Y = y;
    control.HandleInput(click);
}

}  // namespace

// GetText ends every line with a line break, so the expected texts end in "\n" although the text
// set does not.
TEST_F(MemoTest, TypingAndEditingKeysChangeTheLinesAtTheCaret) {
    struct Case {
        const char* Name;
        std::function<void(MemoTest&)> Edit;
        const char* Text;
        TCaretPos Caret;
    } cases[] = {
        {"typing", [](MemoTest& t) { t.Type("ab"); }, "abone\ntwo\n", {0, 2}},
        {"Enter breaks the line",
         [](MemoTest& t) {
             t.Keys({VK_RIGHT, VK_RETURN});
         },
         "o\nne\ntwo\n",
         {1, 0}},
        {"Backspace at a line's start joins it to the one above",
         [](MemoTest& t) {
             t.Keys({VK_DOWN, VK_BACK});
         },
         "onetwo\n",
         {0, 3}},
        {"Delete at a line's end joins the next",
         [](MemoTest& t) {
             t.Keys({VK_END, VK_DELETE});
         },
         "onetwo\n",
         {0, 3}},
        {"Backspace takes a whole UTF-8 character",
         [](MemoTest& t) {
             t.Type("\xC3\xA9");
             // The character is two bytes long. The first Backspace takes both and returns to
             // column 0; the second finds no line above to join.
             t.Keys({VK_BACK, VK_BACK});
         },
         "one\ntwo\n",
         {0, 0}},
        {"Ctrl+End, then Home",
         [](MemoTest& t) {
             t.Keys({VK_END}, TShiftState{ssCtrl});
             t.Keys({VK_HOME});
         },
         "one\ntwo\n",
         {1, 0}},
        {"Left from a line's start goes to the end of the one above",
         [](MemoTest& t) {
             t.Keys({VK_DOWN, VK_LEFT});
         },
         "one\ntwo\n",
         {0, 3}},
        {"Up from the first line stays there",
         [](MemoTest& t) {
             t.Keys({VK_RIGHT, VK_UP});
         },
         "one\ntwo\n",
         {0, 1}},
        {"pasted line breaks", [](MemoTest& t) { t.Type("x\r\ny"); }, "x\nyone\ntwo\n", {1, 1}},
        {"read-only text moves the caret only",
         [](MemoTest& t) {
             // Of all these keys only Right has an effect, moving the caret from column 0 to 1.
             t.Memo->SetReadOnly(true);
             t.Type("zz");
             t.Keys({VK_DELETE, VK_RIGHT, VK_RETURN});
         },
         "one\ntwo\n",
         {0, 1}},
    };
    for (const Case& c : cases) {
        // The cases share one memo, so each starts by undoing the last. The text is set before the
        // caret, which is kept inside the text, and the memo is made active so that the keys reach
        // it.
        Memo->SetReadOnly(false);
        Memo->GetLines()->SetText("one\ntwo");
        Memo->SetCaretPos({0, 0});
        Form.SetActiveControl(Memo);
        c.Edit(*this);
        EXPECT_EQ(Memo->GetLines()->GetText(), c.Text) << c.Name;
        EXPECT_EQ(Memo->GetCaretPos(), c.Caret) << c.Name;
    }
}

// Text from outside may hold bytes that start no character of UTF-8: each
// is a character of its own, which the caret moves over and Backspace takes
// alone, and typing before one leaves the caret between the two.
TEST_F(MemoTest, AByteThatStartsNoCharacterIsACharacterOfItsOwn) {
    // In the last case Backspace removes the "x" between C3 and 9C, which then form one two-byte
    // character. Column 1 would lie inside it, so the caret goes to 0.
    struct Case {
        const char* Name;
        const char* Lines;
        TCaretPos Caret;
        std::function<void(MemoTest&)> Edit;
        const char* Text;
        TCaretPos After;
    } cases[] = {
        {"typed before a continuation byte astray",
         "\x8Fq",
         {0, 0},
         [](MemoTest& t) {
             t.Type("o");
             // Setting the caret where it already is must not move it: stepping back over
             // continuation bytes from column 1 would wrongly end before the "o".
             t.Memo->SetCaretPos(t.Memo->GetCaretPos());
         },
         "o\x8Fq\n",
         {0, 1}},
        {"Left over it",
         "p\x8Fq",
         {0, 3},
         [](MemoTest& t) {
             t.Keys({VK_LEFT, VK_LEFT});
         },
         "p\x8Fq\n",
         {0, 1}},
        {"Backspace takes it alone", "p\x8Fq", {0, 2}, [](MemoTest& t) { t.Keys({VK_BACK}); }, "pq\n", {0, 1}},
        {"a lead byte cut short", "\xC3x", {0, 0}, [](MemoTest& t) { t.Keys({VK_RIGHT}); }, "\xC3x\n", {0, 1}},
        {"two made one character by a deletion: the caret goes to its start",
         "\xC3x\x9C",
         {0, 2},
         [](MemoTest& t) { t.Keys({VK_BACK}); },
         "\xC3\x9C\n",
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Memo->GetLines()->SetText(c.Lines);
        Memo->SetCaretPos(c.Caret);
        Form.SetActiveControl(Memo);
        // SetCaretPos may move a position to a character's start, so this makes sure the case
        // begins where it says.
        ASSERT_EQ(Memo->GetCaretPos(), c.Caret);
        c.Edit(*this);
        EXPECT_EQ(Memo->GetLines()->GetText(), c.Text);
        EXPECT_EQ(Memo->GetCaretPos(), c.After);
    }
}

TEST_F(MemoTest, EnterAndTabBelongToTheFormUnlessTheMemoWantsThem) {
    auto* ok = new TButton(&Form);
    ok->SetParent(&Form);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    Form.SetActiveControl(Memo);
    Memo->SetWantReturns(false);
    // The memo leaves Return to the form, whose default button answers with its modal result, and
    // no line is added.
    Keys({VK_RETURN});
    EXPECT_EQ(Form.GetModalResult(), mrOk);
    EXPECT_EQ(Memo->GetLines()->GetCount(), 0);

    Form.SetModalResult(mrNone);
    Memo->SetWantTabs(true);
    // A tab can come as a typed character or as a key, and each puts one into the text, hence two.
    Type("\t");
    Keys({VK_TAB});
    EXPECT_EQ(Memo->GetLines()->GetText(), "\t\t\n");
    EXPECT_EQ(Form.GetActiveControl(), Memo);
    Memo->SetWantTabs(false);
    Keys({VK_TAB});
    EXPECT_EQ(Form.GetActiveControl(), ok);
}

TEST_F(MemoTest, TheFirstVisibleLineFollowsTheCaret) {
    TStringList lines;
    for (int i = 0; i < 10; ++i) lines.Add(Format("line %d", i));
    Memo->SetLines(&lines);
    Memo->SetVisibleLineCount(3);
    Form.SetActiveControl(Memo);
    Keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN});
    EXPECT_EQ(Memo->GetTopLine(), 2);
    Keys({VK_END}, TShiftState{ssCtrl});
    EXPECT_EQ(Memo->GetTopLine(), 7);
    Keys({VK_HOME}, TShiftState{ssCtrl});
    EXPECT_EQ(Memo->GetTopLine(), 0);
    // Lines replaced from outside keep the caret inside them.
    Keys({VK_END}, TShiftState{ssCtrl});
    Memo->GetLines()->SetText("short");
    EXPECT_EQ(Memo->GetCaretPos(), (TCaretPos{0, 5}));
}

TEST(Edit, OneLineWithAMaximumLength) {
    TEdit edit(nullptr);
    edit.SetText("ab");
    edit.SetCaretPos({0, 9});
    EXPECT_EQ(edit.GetCaretPos(), (TCaretPos{0, 2}));
    edit.SetMaxLength(4);
    // The literal is split because "def" would otherwise be read as more hex digits of \xA9. The
    // limit counts characters, not bytes: "ab" leaves room for "c" and the two-byte character, and
    // the rest is dropped.
    edit.TextInput(
        "c\xC3\xA9"
        "def\n");
    EXPECT_EQ(edit.GetText(), "abc\xC3\xA9");
    std::uint16_t key = VK_HOME;
    edit.KeyDown(key, {});
    key = VK_DELETE;
    edit.KeyDown(key, {});
    EXPECT_EQ(edit.GetText(), "bc\xC3\xA9");
    EXPECT_FALSE(edit.WantsKey(VK_RETURN, {}));
}

TEST(Edit, AClickPutsTheCaretAtTheNearestCharacterBoundary) {
    FixedMeasurer measurer;
    TEdit edit(nullptr);
    edit.SetText("Qu\xC3\xB6rvane");
    edit.SetTextRect({4, 3, 117, 18});
    // Characters are 6 pixels wide and the text starts at 4, so the two-byte character spans 16 to
    // 22. A click 2 pixels into it is nearer its start, column 2; one 4 pixels in is nearer its
    // end, column 4. Clicks outside the text go to its first or last column.
    for (auto [x, column] : {std::pair{4 + 12 + 2, 2}, {4 + 12 + 4, 4}, {0, 0}, {110, 9}}) {
        ClickAt(edit, x, 9);
        EXPECT_EQ(edit.GetCaretPos(), (TCaretPos{0, column})) << "x " << x;
    }
}

TEST(Edit, AClickInTextSlidLeftCountsTheSlide) {
    FixedMeasurer measurer;
    TEdit edit(nullptr);
    edit.SetText("abcdefghijklmnopqrstuvwxyz0123");
    edit.SetTextRect({4, 3, 64, 18});
    edit.SetCaretPos({0, 30});
    // Thirty characters take 180 pixels and 60 show; the extra pixel makes room for the caret
    // itself.
    EXPECT_EQ(edit.GetScrollX(), 180 - 60 + 1) << "the caret stays at the rectangle's right";
    ClickAt(edit, 4, 9);
    // The click is at 0 in the rectangle, so at 121 in the text, and 121 / 6 is nearest to column
    // 20.
    EXPECT_EQ(edit.GetCaretPos(), (TCaretPos{0, 20}));
}

TEST_F(MemoTest, AClickPutsTheCaretInTheRowUnderItFromTheTopLine) {
    FixedMeasurer measurer;
    Memo->GetLines()->SetText("one\nthe memo wraps\nthree");
    Memo->SetTextRect({4, 3, 64, 83});  // ten characters a row
    const auto click = [&](int x, int y) {
        Driver.Click(Memo, x, y);
        Application->ProcessMessages();
        return Memo->GetCaretPos();
    };
    // The second line breaks into "the memo" and "wraps", which starts at column 9. A click 13
    // pixels in is nearest to two characters on, so column 11.
    EXPECT_EQ(click(4 + 13, 3 + 25), (TCaretPos{1, 11})) << "the third row is the second line's second";
    EXPECT_EQ(Form.GetActiveControl(), Memo);
    EXPECT_EQ(click(4 + 200, 3 + 15), (TCaretPos{1, 8})) << "past a row's end: before the blank of its break";
    EXPECT_EQ(click(4 + 10, 80), (TCaretPos{2, 2})) << "below the last row: the last line";
    Memo->SetTopLine(1);
    EXPECT_EQ(click(4 + 200, 3 + 5), (TCaretPos{1, 8}));

    Memo->SetTopLine(0);
    Memo->SetWordWrap(false);
    Memo->SetAlignment(taCenter);
    // The 18 pixels of "one" in a width of 60 leave 21 on each side.
    EXPECT_EQ(click(4 + 21 + 13, 3 + 5), (TCaretPos{0, 2})) << "\"one\" starts 21 pixels in";
}

TEST(Label, AutoSizeMeasuresTheTextWithTheInstalledMeasurer) {
    TLabel label(nullptr);
    label.SetCaption("&Name");
    // The "&" marks the shortcut and is not counted, so four characters are measured.
    EXPECT_EQ(label.GetWidth(), 4 * 5) << "the estimate: 5 pixels a character of the 8-point font";
    EXPECT_EQ(label.GetHeight(), 13);
    // The measurer is global, so the one replaced is kept and put back at the end for the tests
    // that follow.
    TTextMeasurer before = SetTextMeasurer([](const TFont& font, const AnsiString& text) {
        return TSize{text.Length() * 10, -font.GetHeight()};
    });
    label.SetCaption("two\r\nlines!");
    // The wider line, "lines!", has six characters of 10 pixels, and the height is two lines of
    // 11.
    EXPECT_EQ(label.BoundsRect(), (TRect{0, 0, 60, 22}));
    label.GetFont()->SetHeight(-20);
    EXPECT_EQ(label.GetHeight(), 40);
    label.SetAutoSize(false);
    label.SetCaption("much longer text");
    EXPECT_EQ(label.GetWidth(), 60);
    SetTextMeasurer(before);
}

TEST(CheckBox, AClickOrSpaceTogglesThenRunsOnClick) {
    TCheckBox box(nullptr);
    box.Click();
    EXPECT_TRUE(box.GetChecked());
    std::uint16_t key = VK_SPACE;
    box.KeyDown(key, {});
    EXPECT_FALSE(box.GetChecked());
    // KeyDown takes the key by reference and sets it to zero to show that it was used.
    EXPECT_EQ(key, 0);
}

TEST(ListBox, ClicksAndKeysSelectItems) {
    TListBox list(nullptr);
    list.GetItems()->SetText("a\nb\nc");
    TInputMessage click;
    click.Kind = TInputMessage::imClick;
    click.Y = 14;  // the second row of 13 pixels
    list.HandleInput(click);
    EXPECT_EQ(list.GetItemIndex(), 1);
    // Each key starts from the row the one before left: a second Down at the last row and an Up at
    // the first stay where they are.
    for (auto [key, index] : {std::pair{VK_DOWN, 2}, {VK_DOWN, 2}, {VK_HOME, 0}, {VK_UP, 0}, {VK_END, 2}}) {
        std::uint16_t k = key;
        list.KeyDown(k, {});
        EXPECT_EQ(list.GetItemIndex(), index);
    }
    // Deleting the selected item leaves nothing selected; the selection does not pass to a
    // neighbour.
    list.GetItems()->Delete(2);
    EXPECT_EQ(list.GetItemIndex(), -1);
    list.SetItemIndex(7);
    EXPECT_EQ(list.GetItemIndex(), -1);
}
