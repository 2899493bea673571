// Selecting text in edit boxes and memos with keys and the pointer, and
// taking it to and from the clipboard.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "vcl/Clipbrd.h"
#include "vcl/EditLayout.h"
#include "vcl/StdCtrls.h"

namespace {

// Every character 6 pixels wide and every line 10 high.
struct FixedMeasurer {
    // Installs the fixed measurer and keeps the one it replaces, which the destructor hands back.
    // "one" then measures 18 by 10 whatever the font, so pointer positions can be worked out by
    // hand.
    TTextMeasurer Before = SetTextMeasurer([](const TFont&, const AnsiString& text) {
        return TSize{6 * CharacterCount(text.str()), 10};
    });
    ~FixedMeasurer() { SetTextMeasurer(std::move(Before)); }
};

// An edit box and a memo on a shown form, the memo focused, driven as the
// user would; the clipboard starts empty.
struct EditSelectionTest : testing::Test {
    // Declared first, so the fixed measurer is in place before the form and its controls are made
    // and goes only after they are destroyed. Moved below Form, it would be taken away while the
    // controls still exist.
    FixedMeasurer Measurer;
    TForm Form{nullptr};
    // The form owns both controls, so the fixture never deletes them. They have to follow Form in
    // the declarations, as their constructors take its address.
    TEdit* Edit = new TEdit(&Form);
    TMemo* Memo = new TMemo(&Form);
    THeadlessDriver Driver;

    EditSelectionTest() {
        Edit->SetParent(&Form);
        Memo->SetParent(&Form);
        Memo->SetTop(30);
        // Gives the memo a known text area. At 6 by 10 pixels a character, a point (x, y) in it
        // falls on column x / 6 of line y / 10, which the pointer tests rely on.
        Memo->SetTextRect({0, 0, 185, 89});
        // Reading the text back puts a break after every line, the last one too, so the
        // expectations say "four\n" where this says "four".
        Memo->GetLines()->SetText("one two\nthree\nfour");
        Form.Show();
        Form.SetActiveControl(Memo);
        // The clipboard outlives a single test, so it is emptied both here and in the destructor.
        // Some tests compare it with "" and would see text left over from another.
        Clipboard()->Clear();
    }
    ~EditSelectionTest() override {
        Form.Hide();
        Clipboard()->Clear();
    }

    // Queues all the keys with one shift state, then lets the application handle them. A sequence
    // that presses Shift only part of the way needs a call for each part.
    void Keys(std::initializer_list<std::uint16_t> keys, TShiftState shift = {}) {
        for (std::uint16_t key : keys) Driver.Key(key, shift);
        Application->ProcessMessages();
    }
    // Sends one pointer message straight to the target, with x and y in the target's own pixels,
    // and handles it before returning. The caller can check the selection at once.
    void Post(TInputMessage::TKind kind, TControl* target, int x, int y, TShiftState shift = {}) {
        TInputMessage m;
        m.Kind = kind;
        m.Target = target;
        m.X = x;
        m.Y = y;
        m.Shift = shift.Bits();
        Driver.Post(m);
        Application->ProcessMessages();
    }
    std::string Text() const { return Memo->GetLines()->GetText().str(); }
    std::string Selected() const { return Memo->GetSelText().str(); }
};

}  // namespace

TEST_F(EditSelectionTest, ShiftWithTheMovingKeysSelectsFromWhereTheCaretWas) {
    struct Case {
        const char* Name;
        // Takes the fixture as an argument, so that a case can mix plain and shifted keys by
        // calling Keys several times.
        std::function<void(EditSelectionTest&)> Keys;
        const char* Selected;
        TCaretPos Caret;
    } cases[] = {
        {"Shift+Right twice",
         [](auto& t) {
             // The anchor stays at column 0 while the caret goes to 2, which selects the first two
             // characters, "on".
             t.Keys({VK_RIGHT, VK_RIGHT}, {ssShift});
         },
         "on",
         {0, 2}},
        {"Shift+End", [](auto& t) { t.Keys({VK_END}, {ssShift}); }, "one two", {0, 7}},
        {"Shift+Down crosses a line break",
         [](auto& t) {
             // The plain End puts the anchor at {0, 7}. Column 7 does not exist in "three", so
             // Shift+Down stops at {1, 5} and selects the break and the whole word.
             t.Keys({VK_END});
             t.Keys({VK_DOWN}, {ssShift});
         },
         "\nthree",
         {1, 5}},
        {"Ctrl+Shift+End to the end of the text",
         [](auto& t) {
             // The plain Down sets the anchor at {1, 0}, so the first line stays out of the
             // selection.
             t.Keys({VK_DOWN});
             t.Keys({VK_END}, {ssCtrl, ssShift});
         },
         "three\nfour",
         {2, 4}},
        {"Shift+Left from the end, then Shift+Home",
         [](auto& t) {
             t.Keys({VK_END});
             // The anchor is at 7. Shift+Left takes the caret to 6 and Shift+Home on to 0, and the
             // selection still reaches to 7. The caret is then at the selection's start, not its
             // end.
             t.Keys({VK_LEFT, VK_HOME}, {ssShift});
         },
         "one two",
         {0, 0}},
        {"Left without Shift leaves the selection at its start",
         [](auto& t) {
             t.Keys({VK_END});
             t.Keys({VK_LEFT, VK_LEFT}, {ssShift});
             // The selection covers columns 5 to 7 with the caret at 5. Left only drops the
             // selection and stays at 5; a step as well would end at 4.
             t.Keys({VK_LEFT});
         },
         "",
         {0, 5}},
        {"Right without Shift at its end",
         [](auto& t) {
             t.Keys({VK_END});
             t.Keys({VK_LEFT, VK_LEFT}, {ssShift});
             // The caret is at 5 and the selection ends at 7. Right goes to that end, where a
             // plain step from the caret would give 6.
             t.Keys({VK_RIGHT});
         },
         "",
         {0, 7}},
        {"Ctrl+A selects everything", [](auto& t) { t.Keys({'A'}, {ssCtrl}); }, "one two\nthree\nfour", {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the top with nothing selected. The text needs no resetting, since
        // none of these keys changes it.
        Memo->SetCaretPos({0, 0});
        c.Keys(*this);
        EXPECT_EQ(Selected(), c.Selected);
        EXPECT_EQ(Memo->GetCaretPos(), c.Caret);
    }
}

// The selection is "one two\nthree", so removing it leaves an empty line above "four". Backspace
// and Delete take the selection and no character beyond it, and Enter puts a break in its place,
// which makes two empty lines with the caret on the second.
TEST_F(EditSelectionTest, TypingAndDeletingReplaceTheSelection) {
    struct Case {
        const char* Name;
        std::function<void(EditSelectionTest&)> Edit;
        const char* Text;
        TCaretPos Caret;
    } cases[] = {
        {"typing",
         [](auto& t) {
             t.Driver.Type("X");
             Application->ProcessMessages();
         },
         "X\nfour\n",
         {0, 1}},
        {"Backspace", [](auto& t) { t.Keys({VK_BACK}); }, "\nfour\n", {0, 0}},
        {"Delete", [](auto& t) { t.Keys({VK_DELETE}); }, "\nfour\n", {0, 0}},
        {"Enter", [](auto& t) { t.Keys({VK_RETURN}); }, "\n\nfour\n", {1, 0}},
        {"a tab the memo does not want types nothing and keeps the selection",
         [](auto& t) {
             // The unchanged text and the caret still at {1, 5}, the end of the selection, show
             // that the tab did not replace anything.
             t.Driver.Type("\t");
             Application->ProcessMessages();
         },
         "one two\nthree\nfour\n",
         {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases change the text, so it is set anew each time. It must come before Select,
        // whose positions refer to these lines; the second position is where the caret goes.
        Memo->GetLines()->SetText("one two\nthree\nfour");
        Memo->Select({0, 0}, {1, 5});
        c.Edit(*this);
        EXPECT_EQ(Text(), c.Text);
        EXPECT_EQ(Memo->GetCaretPos(), c.Caret);
    }
}

// The selection from {0, 4} to {1, 2} is "two\nth". Cutting it joins "one " and "ree" into "one
// ree". Pasting "A\r\nB" over it gives "one A" and "Bree", the CR and LF counting as one break.
// Each action is tried with both of its key combinations.
TEST_F(EditSelectionTest, TheClipboardKeysCopyCutAndPaste) {
    struct Case {
        std::uint16_t Key;
        TShiftState Shift;
        const char* Text;
        const char* Clipboard;
    } cases[] = {
        {'C', {ssCtrl}, "one two\nthree\nfour\n", "two\nth"},
        {VK_INSERT, {ssCtrl}, "one two\nthree\nfour\n", "two\nth"},
        {'X', {ssCtrl}, "one ree\nfour\n", "two\nth"},
        {VK_DELETE, {ssShift}, "one ree\nfour\n", "two\nth"},
        {'V', {ssCtrl}, "one A\nBree\nfour\n", "A\r\nB"},
        {VK_INSERT, {ssShift}, "one A\nBree\nfour\n", "A\r\nB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ShortCutToText(ShortCut(c.Key, c.Shift)).str());
        Memo->GetLines()->SetText("one two\nthree\nfour");
        Memo->Select({0, 4}, {1, 2});
        // Known contents beforehand show both effects: a copy or cut must replace them, while a
        // paste must leave them as they are, CR included.
        Clipboard()->SetAsText("A\r\nB");
        Keys({c.Key}, c.Shift);
        EXPECT_EQ(Text(), c.Text);
        EXPECT_EQ(Clipboard()->GetAsText().str(), c.Clipboard);
    }
}

// The input is given a length of 10 because it holds a NUL, which would otherwise end it early.
// Its literal is split after \x7F and \x1B, since the b or d that follows would be read as another
// hexadecimal digit. A typed BS character deletes nothing: the c before it is kept, and deleting
// takes the VK_BACK key.
TEST_F(EditSelectionTest, ControlCharactersTypedOrPastedAreDropped) {
    struct Case {
        const char* Name;
        bool Paste;
        bool IntoEdit;
    } cases[] = {
        {"typed into the memo", false, false},
        {"pasted into the memo", true, false},
        {"typed into the edit box", false, true},
        {"pasted into the edit box", true, true},
    };
    // DEL, NUL, BEL, BS and ESC among the letters, and DEL once more at the end.
    const std::string input(
        "a\x7F"
        "b\0c\x07\x08\x1B"
        "d\x7F",
        10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Memo->GetLines()->Clear();
        Edit->SetText("");
        // The cast gives both branches of the conditional a common type, as TEdit* and TMemo* do
        // not convert to each other.
        Form.SetActiveControl(c.IntoEdit ? static_cast<TWinControl*>(Edit) : Memo);
        if (c.Paste) {
            Clipboard()->SetAsText(input);
            Keys({'V'}, {ssCtrl});
        } else {
            Driver.Type(input);
            Application->ProcessMessages();
        }
        // The expected texts differ only in the break that the memo's text ends with.
        EXPECT_EQ(c.IntoEdit ? Edit->GetText().str() : Text(), c.IntoEdit ? "abcd" : "abcd\n");
    }
}

// However many lines a paste holds, they go into the memo at once: its
// lines change in two steps (the caret's line, then the lines after it),
// where one by one each line pasted would move every line below it.
TEST_F(EditSelectionTest, PastedLinesGoInAtOnceUpToTheMaximumLength) {
    std::string thousand;
    // Every line ends in a break, so what follows the caret ends up on a line of its own after the
    // paste.
    for (int i = 0; i < 1000; ++i) thousand += "line\n";
    struct Case {
        const char* Name;
        std::string Pasted;
        // Zero sets no limit. Breaks do not count towards it: the text has 7 + 5 + 4 = 16
        // characters in its lines, so a limit of 18 leaves room for "ab" alone, while both breaks
        // of the paste still go in and make two new lines.
        int MaxLength;
        TCaretPos Caret;
        std::string Text;
        TCaretPos After;
    } cases[] = {
        {"into a line", "A\nB\nC", 0, {0, 4}, "one A\nB\nCtwo\nthree\nfour\n", {2, 1}},
        {"at the end", "A\r\nB", 0, {2, 4}, "one two\nthree\nfourA\nB\n", {3, 1}},
        {"ending in a break", "A\n", 0, {1, 0}, "one two\nA\nthree\nfour\n", {2, 0}},
        {"up to the maximum length, the breaks all", "ab\ncd\nef", 18, {0, 1}, "oab\n\nne two\nthree\nfour\n", {2, 0}},
        {"a thousand lines", thousand, 0, {1, 2}, "one two\nth" + thousand + "ree\nfour\n", {1001, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Memo->GetLines()->SetText("one two\nthree\nfour");
        Memo->SetMaxLength(c.MaxLength);
        Memo->SetCaretPos(c.Caret);
        Clipboard()->SetAsText(c.Pasted);
        // Read after the text, limit and caret are set, so that the difference below counts the
        // steps of the paste alone.
        const std::uint64_t before = Memo->LinesRevision();
        Keys({'V'}, {ssCtrl});
        EXPECT_EQ(Text(), c.Text);
        EXPECT_EQ(Memo->GetCaretPos(), c.After);
        EXPECT_LE(Memo->LinesRevision() - before, 2u);
    }
}

// The selected "one" has to last through every refused key and the typing, because the copy at the
// end takes it.
TEST_F(EditSelectionTest, ReadOnlyTextOnlyCopies) {
    Memo->SetReadOnly(true);
    Memo->Select({0, 0}, {0, 3});
    Keys({'X'}, {ssCtrl});
    Keys({VK_DELETE});
    // A cut in read-only text does not even copy, so the clipboard stays as empty as the fixture
    // left it.
    EXPECT_EQ(Clipboard()->GetAsText(), "") << "no cut";
    Clipboard()->SetAsText("pasted");
    Keys({'V'}, {ssCtrl});
    Driver.Type("typed");
    Application->ProcessMessages();
    EXPECT_EQ(Text(), "one two\nthree\nfour\n");
    Keys({'C'}, {ssCtrl});
    EXPECT_EQ(Clipboard()->GetAsText(), "one");
}

TEST_F(EditSelectionTest, AnEditBoxPastesTheFirstLineUpToItsMaximumLength) {
    Form.SetActiveControl(Edit);
    Edit->SetText("ab");
    Edit->SetMaxLength(5);
    // With "ab" in the box and a limit of 5 there is room for three characters. The paste takes
    // "123" of the first line, leaves out the 4 and the second line, and moves the caret from 1 to
    // 4.
    Edit->SetCaretPos({0, 1});
    Clipboard()->SetAsText("1234\nnext line");
    Keys({'V'}, {ssCtrl});
    EXPECT_EQ(Edit->GetText(), "a123b");
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Edit->GetCaretPos(), (TCaretPos{0, 4}));
    Keys({'A'}, {ssCtrl});
    EXPECT_EQ(Edit->GetSelText(), "a123b");
}

TEST_F(EditSelectionTest, ThePointerSelectsByDraggingShiftClickingAndDoubleClicking) {
    // The memo's client area starts at its top left; characters are 6 wide, lines 10 high.
    Post(TInputMessage::imPress, Memo, 6 * 2, 5);
    EXPECT_EQ(Form.GetActiveControl(), Memo) << "the press takes the focus";
    Post(TInputMessage::imDrag, Memo, 6 * 4, 15);
    EXPECT_EQ(Selected(), "e two\nthre");
    // A point left of the text counts as column 0, so the selection now runs from 0 to the anchor
    // at 2.
    Post(TInputMessage::imDrag, Memo, -20, 5);
    EXPECT_EQ(Selected(), "on") << "dragged back before the anchor, out of the text area";
    // The release at column 5 makes the selection run from 2 to 5. The anchor has held although
    // the drag passed over to its other side.
    Post(TInputMessage::imClick, Memo, 6 * 5, 5);
    EXPECT_EQ(Selected(), "e t") << "where the button comes up ends it";
    // Pixel 18 and y 25 give {2, 3}; the selection grows from the old anchor at {0, 2} instead of
    // starting afresh.
    Post(TInputMessage::imClick, Memo, 6 * 3, 25, {ssShift});
    EXPECT_EQ(Selected(), "e two\nthree\nfou") << "Shift with a click extends from the anchor";
    Post(TInputMessage::imClick, Memo, 6, 5);
    EXPECT_FALSE(Memo->HasSelection()) << "a plain click puts the caret there";

    struct Case {
        // Column 7 is just past the end of "one two", and a double click there still takes the
        // last word. A blank between words is taken by itself.
        int Column;
        int Line;
        const char* Word;
    } words[] = {{1, 0, "one"}, {3, 0, " "}, {7, 0, "two"}, {0, 1, "three"}};
    for (const Case& w : words) {
        Post(TInputMessage::imDblClick, Memo, 6 * w.Column + 2, 10 * w.Line + 5);
        EXPECT_EQ(Selected(), w.Word) << "a double click at column " << w.Column;
    }
}

// Words as a double click takes them: runs of letters and digits, of
// other characters, and blanks, which are passed over. Ctrl+Right goes to
// the next word's start, Ctrl+Left to this word's or the one before, across
// line ends; with Shift they select.
TEST_F(EditSelectionTest, CtrlWithLeftAndRightGoesByWordsAndWithShiftSelects) {
    // The first line has 21 columns, with x at 4, = at 6, a.b; from 8 to 11, // at 14 and note at
    // 17. On the second line next starts at column 2, after two blanks.
    Memo->GetLines()->SetText("int x = a.b;  // note\n  next");
    // The moves include the ends of the text, where the caret stays: Right from {1, 6} and Left
    // from {0, 0}. Right from {0, 21} passes the break and the blanks to {1, 2}, but Left from {1,
    // 2} stops at the line's start before the next press crosses to {0, 17}.
    const struct {
        TCaretPos From;
        std::uint16_t Key;
        TCaretPos To;
    } moves[] = {
        {{0, 0}, VK_RIGHT, {0, 4}},   {{0, 4}, VK_RIGHT, {0, 6}},   {{0, 6}, VK_RIGHT, {0, 8}},
        {{0, 8}, VK_RIGHT, {0, 9}},   {{0, 10}, VK_RIGHT, {0, 11}}, {{0, 11}, VK_RIGHT, {0, 14}},
        {{0, 14}, VK_RIGHT, {0, 17}}, {{0, 17}, VK_RIGHT, {0, 21}}, {{0, 21}, VK_RIGHT, {1, 2}},
        {{1, 6}, VK_RIGHT, {1, 6}},   {{1, 2}, VK_LEFT, {1, 0}},    {{1, 0}, VK_LEFT, {0, 17}},
        {{0, 17}, VK_LEFT, {0, 14}},  {{0, 14}, VK_LEFT, {0, 11}},  {{0, 11}, VK_LEFT, {0, 10}},
        {{0, 5}, VK_LEFT, {0, 4}},    {{0, 2}, VK_LEFT, {0, 0}},    {{0, 0}, VK_LEFT, {0, 0}},
    };
    for (const auto& m : moves) {
        Memo->SetCaretPos(m.From);
        Keys({m.Key}, {ssCtrl});
        EXPECT_EQ(Memo->GetCaretPos(), m.To)
            << (m.Key == VK_LEFT ? "Ctrl+Left" : "Ctrl+Right") << " from " << m.From.Line << ":" << m.From.Column;
        EXPECT_FALSE(Memo->HasSelection());
    }
    Memo->SetCaretPos({0, 0});
    // Two words on from 0 is column 6, which selects "int x " with its blank. One word back moves
    // only the caret, to 4, and shortens the selection to "int ".
    Keys({VK_RIGHT, VK_RIGHT}, {ssCtrl, ssShift});
    EXPECT_EQ(Selected(), "int x ");
    Keys({VK_LEFT}, {ssCtrl, ssShift});
    EXPECT_EQ(Selected(), "int ");
    Keys({VK_RIGHT}, {ssCtrl});
    EXPECT_FALSE(Memo->HasSelection()) << "without Shift the caret moves on alone";
    EXPECT_EQ(Memo->GetCaretPos(), (TCaretPos{0, 6}));
}

// What is selected, however, becomes the primary selection and stays it
// once the selection is gone; a middle click pastes it where it points,
// as Ctrl+V pastes the clipboard.
TEST_F(EditSelectionTest, SelectedTextIsThePrimarySelectionWhichAMiddleClickPastes) {
    // The fixture clears the clipboard but not the primary selection, so this test empties it at
    // both ends.
    PrimarySelection()->Clear();
    Keys({VK_END}, {ssShift});
    EXPECT_EQ(PrimarySelection()->GetAsText(), "one two");
    Post(TInputMessage::imDblClick, Memo, 6 * 2, 15);
    EXPECT_EQ(PrimarySelection()->GetAsText(), "three");
    // Home drops the selection in the memo, but nothing new is selected and the primary selection
    // keeps the last text.
    Keys({VK_HOME});
    EXPECT_EQ(PrimarySelection()->GetAsText(), "three");
    EXPECT_EQ(Clipboard()->GetAsText(), "") << "the clipboard is apart";

    // Pixel 12 at y 25 is {2, 2}, between "fo" and "ur". The caret ends at 2 + 5 = 7, behind the
    // pasted "three".
    Post(TInputMessage::imMiddleClick, Memo, 6 * 2, 25);
    EXPECT_EQ(Text(), "one two\nthree\nfothreeur\n");
    EXPECT_EQ(Memo->GetCaretPos(), (TCaretPos{2, 7}));
    PrimarySelection()->SetAsText("first\nsecond");
    Post(TInputMessage::imMiddleClick, Edit, 0, 5);
    EXPECT_EQ(Form.GetActiveControl(), Edit) << "the click takes the focus";
    EXPECT_EQ(Edit->GetText(), "first") << "an edit box takes a line";
    Memo->SetReadOnly(true);
    // The primary selection still holds "first\nsecond", so the unchanged text comes from the memo
    // being read-only and not from having nothing to paste.
    Post(TInputMessage::imMiddleClick, Memo, 0, 5);
    EXPECT_EQ(Text(), "one two\nthree\nfothreeur\n");
    PrimarySelection()->Clear();
}

TEST(Clipboard, AnInstalledStoreHoldsTheTextUntilTheOneBeforeIsPutBack) {
    // Stands in for the clipboard's storage. It starts with text of its own, so a read through the
    // clipboard shows which store answered.
    struct TRecordingStore : TClipboardStore {
        AnsiString Text = "held";
        AnsiString GetText() override { return Text; }
        void SetText(const AnsiString& text) override { Text = text; }
    } store;
    Clipboard()->SetAsText("in the process");
    // SetStore returns the store it replaces and moves no text across: the next read gives "held",
    // not the text set a line earlier.
    TClipboardStore* before = Clipboard()->SetStore(&store);
    EXPECT_EQ(Clipboard()->GetAsText(), "held");
    Clipboard()->SetAsText("copied");
    EXPECT_EQ(store.Text, "copied");
    // The store is a local variable, so the earlier one has to be back before the test ends, or
    // the clipboard would point at a destroyed object. The text it held is there again.
    EXPECT_EQ(Clipboard()->SetStore(before), &store);
    EXPECT_EQ(Clipboard()->GetAsText(), "in the process");
    Clipboard()->Clear();
    EXPECT_EQ(Clipboard()->GetAsText(), "");
}
