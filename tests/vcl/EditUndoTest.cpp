// The single undo of edit boxes and memos: Ctrl+Z (or Alt+Backspace) takes
// back the last change, a run of typing or of deleting as one, and again
// puts it back; what the undo shows is the text, caret and selection from
// before the change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "vcl/Clipbrd.h"
#include "vcl/StdCtrls.h"

namespace {

// A form with an edit box and a focused memo, driven by keys alone, so no fixed character size is
// needed. The memo's text is set through its lines, which leaves nothing to undo at the start.
struct EditUndoTest : testing::Test {
    TForm Form{nullptr};
    TEdit* Edit = new TEdit(&Form);
    TMemo* Memo = new TMemo(&Form);
    THeadlessDriver Driver;

    EditUndoTest() {
        Edit->SetParent(&Form);
        Memo->SetParent(&Form);
        Memo->GetLines()->SetText("one two\nthree\nfour");
        Form.Show();
        Form.SetActiveControl(Memo);
    }
    ~EditUndoTest() override {
        Form.Hide();
        Clipboard()->Clear();
    }
    // Handles each key before returning. The cases chain such calls with commas, and each one then
    // acts on the text and caret left by the one before.
    void Key(std::uint16_t key, TShiftState shift = {}) {
        Driver.Key(key, shift);
        Application->ProcessMessages();
    }
    void Type(const char* text) {
        Driver.Type(text);
        Application->ProcessMessages();
    }
    std::string Text() const { return Memo->GetLines()->GetText().str(); }
};

TEST_F(EditUndoTest, UndoTakesBackTheLastChangeAndAgainPutsItBack) {
    const struct {
        const char* Name;
        TCaretPos Caret;
        // Several keys may make up one change, and a single undo must take them all back. In the
        // Backspace case three presses from {1, 1} remove the "t", the line break and the "o" of
        // "two", which joins the lines as "one twhree".
        std::function<void(EditUndoTest&)> Change;
        const char* Changed;
        TCaretPos Undone;  // the caret the undo leaves: where it was, at the selection's end if there was one
    } cases[] = {
        {"a run of typing",
         {0, 3},
         [](auto& t) { t.Type("a"), t.Type("b"), t.Type("c"); },
         "oneabc two\nthree\nfour\n",
         {0, 3}},
        {"typing with line breaks",
         {1, 5},
         [](auto& t) { t.Type("x"), t.Key(VK_RETURN), t.Type("y"); },
         "one two\nthreex\ny\nfour\n",
         {1, 5}},
        {"a run of Backspace across a line's start",
         {1, 1},
         [](auto& t) { t.Key(VK_BACK), t.Key(VK_BACK), t.Key(VK_BACK); },
         "one twhree\nfour\n",
         {1, 1}},
        {"Delete at a line's end", {0, 7}, [](auto& t) { t.Key(VK_DELETE); }, "one twothree\nfour\n", {0, 7}},
        {"typing over a selection",
         {0, 0},
         [](auto& t) { t.Key(VK_DOWN, {ssShift}), t.Type("Z"); },
         "Zthree\nfour\n",
         {1, 0}},
        {"a paste",
         {2, 4},
         [](auto& t) { Clipboard()->SetAsText("\n5"), t.Key('V', {ssCtrl}); },
         "one two\nthree\nfour\n5\n",
         {2, 4}},
        {"a cut", {0, 0}, [](auto& t) { t.Key(VK_END, {ssShift}), t.Key('X', {ssCtrl}); }, "\nthree\nfour\n", {0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Memo->GetLines()->SetText("one two\nthree\nfour");
        Memo->SetCaretPos(c.Caret);
        const std::string before = Text();
        c.Change(*this);
        // Stops the test when the change itself went wrong, as the undo checks after it would mean
        // nothing.
        ASSERT_EQ(Text(), c.Changed);
        // Kept for the second undo, which must bring back the caret from after the change along
        // with the text.
        const TCaretPos after = Memo->GetCaretPos();
        EXPECT_TRUE(Memo->CanUndo());
        Key('Z', {ssCtrl});
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(Memo->GetCaretPos(), c.Undone);
        // There is one level of undo, so undoing twice returns to the changed text. Using the
        // other shortcut here shows that both reach the same undo.
        Key(VK_BACK, {ssAlt});
        EXPECT_EQ(Text(), c.Changed) << "undone again: done again";
        EXPECT_EQ(Memo->GetCaretPos(), after);
    }
}

// The lines of a paste go out and back in at once, as the paste put them
// in: the lines about the caret are put back, the rest in one step.
TEST_F(EditUndoTest, APasteOfManyLinesIsUndoneAndDoneAgainAtOnce) {
    std::string thousand;
    for (int i = 0; i < 1000; ++i) thousand += "line\n";
    Memo->SetCaretPos({1, 2});
    const std::string before = Text();
    Clipboard()->SetAsText(thousand);
    Key('V', {ssCtrl});
    const std::string pasted = Text();
    ASSERT_EQ(pasted, "one two\nth" + thousand + "ree\nfour\n");
    // The first pass undoes the paste and the second does it again, with the same key. Each may
    // raise the lines' revision by 4 at most, however many lines move.
    for (const std::string& expected : {before, pasted}) {
        const std::uint64_t revision = Memo->LinesRevision();
        Key('Z', {ssCtrl});
        EXPECT_EQ(Text(), expected);
        EXPECT_LE(Memo->LinesRevision() - revision, 4u);
    }
}

TEST_F(EditUndoTest, ARunEndsWhereTheCaretMovesAndTheSelectionComesBackWithTheUndo) {
    Memo->SetCaretPos({0, 3});
    Type("a");
    // Typing leaves the caret at 4 and this moves it to 5, which closes the run. The "b" then
    // starts a change of its own, and the undo leaves the "a" in place.
    Key(VK_RIGHT);
    Type("b");
    Key('Z', {ssCtrl});
    EXPECT_EQ(Text(), "onea two\nthree\nfour\n") << "only what was typed after the move";

    Memo->Select({1, 0}, {1, 5});
    Type("3");
    Key('Z', {ssCtrl});
    EXPECT_EQ(Text(), "onea two\nthree\nfour\n");
    EXPECT_EQ(Memo->GetSelText(), "three") << "typed over, the selection comes back";
}

TEST_F(EditUndoTest, NothingToUndoInReadOnlyTextOrOnceTextIsSetFromOutside) {
    EXPECT_FALSE(Memo->CanUndo()) << "nothing changed yet";
    Type("x");
    // Setting the text from the program forgets the typed "x"; an undo kept from before would
    // apply to lines that are gone.
    Memo->GetLines()->SetText("set by the program");
    EXPECT_FALSE(Memo->CanUndo());
    Key('Z', {ssCtrl});
    EXPECT_EQ(Text(), "set by the program\n");

    // The caret is still at column 1, after the earlier "x", so the "y" lands behind the "s" and
    // gives "syet". This gives the memo something to undo before it becomes read-only.
    Type("y");
    Memo->SetReadOnly(true);
    EXPECT_FALSE(Memo->CanUndo());
    Key('Z', {ssCtrl});
    EXPECT_EQ(Text(), "syet by the program\n");

    Form.SetActiveControl(Edit);
    Type("abc");
    // Deleting is not part of the typing run before it, so the undo brings back only the "c" and
    // not the empty box.
    Key(VK_BACK);
    Key('Z', {ssCtrl});
    EXPECT_EQ(Edit->GetText(), "abc");
    Edit->SetText("other");
    EXPECT_FALSE(Edit->CanUndo());
}

}  // namespace
