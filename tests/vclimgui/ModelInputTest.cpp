// What the mouse and the keys do on the desktop, through the model's input
// messages: synthetic SDL events in, the model's state out.
#include "tests/vclimgui/ModelDesktop.h"
#include "tests/vclimgui/RenderHarness.h"
#include "tests/vclimgui/RendererControls.h"
#include "vcl/Clipbrd.h"
#include "vcl/EditLayout.h"
#include "vcl/ExtCtrls.h"
#include "vclimgui/ModelTypes.h"

namespace vclimgui::testing {
namespace {

int centreX(const TRect& r) { return (r.Left + r.Right) / 2; }
int centreY(const TRect& r) { return (r.Top + r.Bottom) / 2; }

using Log = std::vector<std::string>;

// Needs a pump before the first click, because DrawnRect reports where a frame put the node and
// there has been no frame yet. Each later pump takes the queued click and has the form handle it.
TEST_F(ModelDesktop, ClickOnARowSelectsItsNodeAndOnTheArrowTogglesIt) {
    pump();
    const TRect row = renderer->DrawnRect(*form->ReferenceNode);
    click(row.Left + 120, centreY(row));
    pump();
    EXPECT_EQ(form->TreeView1->GetSelected(), form->ReferenceNode);
    EXPECT_EQ(form->GetActiveControl(), form->TreeView1);

    // A level-1 node's arrow is in the second indent cell, left of its image.
    TTreeNode* parent = form->ReferenceNode->GetParent();
    const TRect parentRow = renderer->DrawnRect(*parent);
    // One and a half indents is the middle of the second cell, after 2 pixels of inset. With an
    // indent of 19 that is 2 + 28 = 30 pixels from the row's left, the half pixel being dropped.
    const int arrowX = parentRow.Left + 2 + form->TreeView1->GetIndent() * 3 / 2;
    click(arrowX, centreY(parentRow));
    pump();
    EXPECT_FALSE(parent->GetExpanded());
    EXPECT_EQ(form->TreeView1->GetSelected(), parent) << "collapsing moves the selection off hidden nodes";
    // The same point still hits the arrow, since collapsing hides rows below the parent and leaves
    // the parent's own row in place.
    click(arrowX, centreY(parentRow));
    pump();
    EXPECT_TRUE(parent->GetExpanded());
}

TEST_F(ModelDesktop, ClickOnAListRowSelectsItAndSoDoesARightClick) {
    pump();
    const TRect row = renderer->DrawnRect(*form->PlainRow);
    click(row.Left + 200, centreY(row));
    pump();
    EXPECT_EQ(form->ListView1->GetSelected(), form->PlainRow);
    EXPECT_EQ(form->GetActiveControl(), form->ListView1);
    // Another row is selected at this point, so the right click has to change the selection
    // itself.
    const TRect other = renderer->DrawnRect(*form->ReferenceRow);
    click(other.Left + 200, centreY(other), SDL_BUTTON_RIGHT);
    pump();
    EXPECT_EQ(form->ListView1->GetSelected(), form->ReferenceRow);
}

TEST_F(ModelDesktop, KeysGoToTheActiveFormWithTheirShiftState) {
    // No frame is needed first: a key goes by the active form, not by a position on the desktop.
    // The action starts out checked, so one toggle leaves it unchecked.
    key(SDLK_i, KMOD_LCTRL);
    pump();
    EXPECT_EQ(form->Log, (Log{"Toggle IntegerAction"}));
    EXPECT_FALSE(form->IntegerAction->GetChecked());

    // Focus and starting node are set directly, so that the Down key is the one input under test.
    // It moves from PlainNode to the next visible row.
    form->SetActiveControl(form->TreeView1);
    form->TreeView1->SetSelected(form->PlainNode);
    key(SDLK_DOWN);
    pump();
    EXPECT_EQ(form->TreeView1->GetSelected(), form->ReferenceNode);
}

TEST_F(ModelDesktop, ClickOnAMenuItemRunsItsHandlerAndClosesTheMenu) {
    pump();
    const TRect file = renderer->DrawnRect(*form->File1);
    click(centreX(file), centreY(file));
    pump();
    // pump draws its frame before it handles the click, so the open menu has not been laid out
    // yet. Without another frame Refresh1 would have no rectangle to click.
    renderer->RenderFrame();
    const TRect refresh = renderer->DrawnRect(*form->Refresh1);
    ASSERT_GT(refresh.Top, file.Bottom - 2) << "the drop-down opens below its item";
    click(centreX(refresh), centreY(refresh));
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(form->Log, (Log{"Refresh"}));
    // An empty rectangle is what DrawnRect gives for an item that the latest frame did not draw,
    // which here shows that the drop-down is gone.
    EXPECT_EQ(renderer->DrawnRect(*form->Refresh1), TRect{});
}

TEST_F(ModelDesktop, AltAndAnAccessLetterOpenTheMenuAndEnterChooses) {
    // Opens the menu without the pointer. The frame drawn afterwards gives Refresh1 a rectangle,
    // and that it is not empty proves the drop-down is showing before Enter is sent.
    key(SDLK_f, KMOD_LALT);
    pump();
    renderer->RenderFrame();
    EXPECT_NE(renderer->DrawnRect(*form->Refresh1), TRect{});
    key(SDLK_RETURN);  // the first item is highlighted
    pump();
    EXPECT_EQ(form->Log, (Log{"Refresh"}));
}

TEST_F(ModelDesktop, RightClickOpensThePopupMenuWhoseItemsRunTheirHandlers) {
    pump();
    const TRect row = renderer->DrawnRect(*form->PlainNode);
    click(row.Left + 100, centreY(row), SDL_BUTTON_RIGHT);
    pump();
    ASSERT_EQ(TPopupMenu::OpenMenu(), form->PopupMenu1);
    renderer->RenderFrame();
    const TRect expand = renderer->DrawnRect(*form->Expand1);
    // The first item begins 3 pixels below the point where the menu was opened, the room taken by
    // the menu's own edge.
    EXPECT_EQ(expand.Top, TPopupMenu::OpenPoint().Y + 3) << "the menu opens at the click";
    click(centreX(expand), centreY(expand));
    pump();
    EXPECT_EQ(form->Log, (Log{"Expand"}));
    EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);

    // Opens the menu a second time to leave it by Escape. The log must still hold the single entry
    // from the first round, so closing this way runs no handler.
    click(row.Left + 100, centreY(row), SDL_BUTTON_RIGHT);
    pump();
    key(SDLK_ESCAPE);
    pump();
    EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);
    EXPECT_EQ(form->Log, (Log{"Expand"}));
}

TEST_F(ModelDesktop, CloseBoxClosesTheForm) {
    // The close box is 16 x 14 at the right end of the title bar, 2 pixels in.
    const TRect bounds = form->BoundsRect();
    const int frame = TCustomForm::FrameWidth(form->GetBorderStyle());
    // The middle of the box: 2 pixels in plus half of 16 across, and 2 plus half of 14 down. With
    // a frame of 4 that is 14 pixels left of the form's right edge and 13 below its top.
    click(bounds.Right - frame - 2 - 8, bounds.Top + frame + 9);
    pump();
    EXPECT_FALSE(form->GetVisible());
}

TEST_F(ModelDesktop, FormsBelowAModalOneTakeNoInput) {
    TForm modal(Application);
    modal.SetBounds(520, 380, 200, 120);
    modal.SetCaption("Modal");
    const TRect node = renderer->DrawnRect(*form->ReferenceNode);
    // ShowModal does not return until the form closes, so input cannot be queued from outside with
    // pump. The steps supply it from within, one for each wait of the modal loop.
    renderer->Stepping = true;
    renderer->Steps = {[&] { click(node.Left + 100, centreY(node)); }, [&] { click(node.Left + 100, centreY(node)); },
                       [&] {
                           EXPECT_EQ(form->TreeView1->GetSelected(), nullptr);
                           const int frame = TCustomForm::FrameWidth(modal.GetBorderStyle());
                           // The same spot in the close box as 2 + 8 pixels in from the frame.
                           // This click has to be in the last step, since it is what lets
                           // ShowModal return.
                           click(modal.GetLeft() + modal.GetWidth() - frame - 10, modal.GetTop() + frame + 9);
                       }};
    EXPECT_EQ(modal.ShowModal(), mrCancel);
    EXPECT_TRUE(renderer->Steps.empty()) << "the close box ended the modal loop";
    renderer->Stepping = false;
    Application->SetInputSource(renderer);
    EXPECT_EQ(form->TreeView1->GetSelected(), nullptr);
}

TEST_F(ModelDesktop, HoverShowsTheHintAndTheToolTipAfterThePause) {
    pump();
    const Rect button = screenRect(*form->RefreshButton);
    move(button.left + 10, button.top + 10);
    pump();
    EXPECT_EQ(form->StatusBar1->GetSimpleText(), "Read the objects again");
    EXPECT_EQ(Application->GetToolTip(), "Refresh");
    // The patch of desktop under the button where the tip is expected. Counting the tip's
    // background colour there before and after the pause tells the tip from anything else the form
    // draws.
    const Rect below{button.left, button.bottom, button.left + 80, button.bottom + 40};
    EXPECT_EQ(countPixels(shot("input_before_tool_tip"), below, px(palette::infoBackground)), 0);
    // The renderer reads its time from Clock, so the pause passes without any real waiting. No
    // pump follows: the frame drawn for the screenshot has to bring up the tip by itself.
    renderer->Clock += Application->GetHintPause();
    EXPECT_GT(countPixels(shot("input_tool_tip"), below, px(palette::infoBackground)), 100);
}

// A turn of the loop draws the frame for what the turn before took in. A
// pointer moving over the same thing, with nothing held and no tip to
// follow or offer, changes nothing on screen, so no frame is drawn for it;
// a move onto another control, a drag, or a tip shown by the pointer is.
TEST_F(ModelDesktop, APointerMoveThatChangesNothingDrawsNoFrame) {
    const Rect tree = screenRect(*form->TreeView1);
    const Rect button = screenRect(*form->RefreshButton);
    const int x = tree.left + 20, y = tree.bottom - 30;  // below the rows
    // Measures the frame owed to one input. The first pump draws what was still due and then takes
    // the input; the second draws, or does not, on its account. The result is the number of tree
    // rows painted in that second turn, so a frame gives some positive number and no frame gives
    // 0.
    auto framesFor = [&](auto input) {
        input();
        pump();
        const int rows = form->TreeRowsDrawn;
        // Taken in after the second turn has decided about its frame, so it does not count towards
        // the result. It also puts the pointer back at the same place for the next case.
        move(x, y);  // the next turn draws, or not, for the input
        pump();
        return form->TreeRowsDrawn - rows;
    };
    move(x, y);
    pump();
    EXPECT_EQ(framesFor([&] { move(x + 5, y - 3); }), 0) << "a quiet move";
    EXPECT_GT(framesFor([&] { move(button.left + 10, button.top + 10); }), 0) << "onto a tool button, drawn hot";
    // The button stays down after this case, and the next one depends on it: the same five-pixel
    // move that is quiet with nothing held now counts as a drag.
    EXPECT_GT(framesFor([&] { press(x, y); }), 0);
    EXPECT_GT(framesFor([&] { move(x + 5, y); }), 0) << "with the button held";
    release(x, y);
    pump();
    // The frame for the release falls in the first pump inside framesFor, before the rows are
    // read, so it is not charged to this move.
    EXPECT_EQ(framesFor([&] { move(x + 5, y); }), 0);

    move(button.left + 10, button.top + 10);
    // The pointer has to be over the button before the clock moves, as the pause counts from the
    // hover. The following pump then draws the tip that has come due.
    pump();
    renderer->Clock += Application->GetHintPause();
    pump();  // the tip is due: shown by the pointer
    // Stays on the same button, so the hot control does not change and the tip's new position is
    // the one reason to draw.
    EXPECT_GT(framesFor([&] { move(button.left + 12, button.top + 11); }), 0) << "the tip follows the pointer";
}

TEST_F(ModelDesktop, DraggingTheSplitterResizesTheTree) {
    const Rect splitter = screenRect(*form->Splitter1);
    const int width = form->TreeView1->GetWidth();
    press(splitter.left + 1, splitter.top + 50);
    // An intermediate stop on the way. The width must follow the distance from the press, 41 - 1 =
    // 40, and not the sum of the two moves' offsets, which would be 60. The 10 pixels of vertical
    // travel have no effect.
    move(splitter.left + 21, splitter.top + 60);
    move(splitter.left + 41, splitter.top + 60);
    release(splitter.left + 41, splitter.top + 60);
    pump();
    EXPECT_EQ(form->TreeView1->GetWidth(), width + 40);
}

TEST_F(ModelDesktop, DraggingTheCaptionMovesTheFormAndTheFrameResizesIt) {
    const TRect before = form->BoundsRect();
    // Grabbed 100 pixels in and 10 down, let go at 130 and 25, so the form moves by 30 and 15 and
    // keeps its size.
    press(before.Left + 100, before.Top + 10);
    move(before.Left + 130, before.Top + 25);
    release(before.Left + 130, before.Top + 25);
    pump();
    EXPECT_EQ(form->GetLeft(), before.Left + 30);
    EXPECT_EQ(form->GetTop(), before.Top + 15);

    const TRect moved = form->BoundsRect();
    // Right and bottom lie just outside the form, so one less is its last pixel, in the corner of
    // the frame. The bounds are read again because the form has moved; dragging to 19 and 9 beyond
    // them adds 20 and 10.
    press(moved.Right - 1, moved.Bottom - 1);
    move(moved.Right + 19, moved.Bottom + 9);
    release(moved.Right + 19, moved.Bottom + 9);
    pump();
    EXPECT_EQ(form->GetWidth(), before.Width() + 20);
    EXPECT_EQ(form->GetHeight(), before.Height() + 10);
}

TEST_F(ModelDesktop, WheelScrollsTheListUnderThePointer) {
    // Enough extra rows that two notches do not run into the end of the list, which would cut the
    // scroll short.
    for (int i = 0; i < 200; ++i) form->ListView1->GetItems()->Add()->SetCaption("Row");
    pump();
    TListItem* first = form->ListView1->GetItems()->GetItem(0);
    const TRect row = renderer->DrawnRect(*first);
    wheel(centreX(row), centreY(row), -2.0f);
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(renderer->DrawnRect(*first), TRect{});
    // Two notches of three rows scroll by six, so the item of index 6 must now stand exactly where
    // the item of index 0 stood.
    EXPECT_EQ(renderer->DrawnRect(*form->ListView1->GetItems()->GetItem(6)), row) << "three rows a notch";
}

TEST_F(ModelDesktop, TheTreesScrollBarScrollsByArrowAndByThumb) {
    form->TreeView1->SetWidth(300);  // every row fits beside the bar: no bar across
    TTreeNodes& nodes = *form->TreeView1->GetItems();
    TTreeNode* root = nodes.AddChild(nullptr, "Many");
    for (int i = 0; i < 100; ++i) nodes.AddChild(root, "Node");
    root->Expand(false);
    pump();
    const Rect inside = screenRect(*form->TreeView1).inflated(-2);
    const int barX = inside.right - 8;  // the bar is 16 wide, its buttons square
    // With no bar across, the lower arrow button fills the last 16 pixels of the bar, and 8 up
    // from the bottom is its middle.
    click(barX, inside.bottom - 8);
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(renderer->DrawnRect(*form->TreeView1->VisibleRow(1)).Top, inside.top) << "one row down";

    // Just below the 16-pixel upper button, where the thumb lies near the start of its travel.
    // Press, move and release each get a pump of their own, so the drag spans several turns of the
    // loop.
    press(barX, inside.top + 16 + 2);
    pump();
    move(barX, inside.bottom - 16);
    pump();
    release(barX, inside.bottom - 16);
    pump();
    renderer->RenderFrame();
    // Looked up by its place among the visible rows, because the last row depends on which nodes
    // are expanded.
    TTreeNode* last = form->TreeView1->VisibleRow(form->TreeView1->VisibleRowCount() - 1);
    // One row is 18 pixels high, so the last row must end within a row's height of the tree's
    // lower edge.
    EXPECT_GT(renderer->DrawnRect(*last).Bottom, inside.bottom - 18) << "the thumb dragged to the end";
    EXPECT_EQ(form->TreeView1->GetSelected(), nullptr) << "the bar selects nothing";
}

TEST_F(ModelDesktop, TypingGoesToTheFocusedEditAndEnterToTheDefaultButton) {
    TRendererControls controls(Application);
    controls.Show();
    pump();
    const Rect edit = screenRect(*controls.NameEdit);
    click(edit.left + 5, edit.top + 5);
    pump();
    ASSERT_EQ(controls.GetActiveControl(), controls.NameEdit);
    // The click left the caret near the start of the text; End takes it behind "Quorvane" so that
    // the 6 is appended.
    key(SDLK_END);
    // Characters arrive as SDL text events, apart from key events, so type alone is enough to
    // enter text.
    type("6");
    pump();
    EXPECT_EQ(controls.NameEdit->GetText(), "Quorvane6");
    // The edit keeps the focus while Enter presses the form's default button. The form was shown
    // without a modal loop, so its result can be read directly, and Escape then replaces mrOk.
    key(SDLK_RETURN);
    pump();
    EXPECT_EQ(controls.GetModalResult(), mrOk);
    key(SDLK_ESCAPE);
    pump();
    EXPECT_EQ(controls.GetModalResult(), mrCancel);
}

// The x of a caret drawn in r: the first column with a run of the colour
// as high as a line; -1 if there is none.
int caretIn(const Image& image, const Rect& r, Rgba color, int lineHeight) {
    // Goes column by column from the left. The run starts again at 0 in each column and at each
    // pixel of another colour, so letter strokes shorter than a line do not count. The first match
    // wins, so a caller narrows r to keep other full-height lines out.
    for (int x = r.left; x < r.right; ++x)
        for (int y = r.top, run = 0; y < r.bottom; ++y)
            if ((run = image.pixel(x, y) == color ? run + 1 : 0) >= lineHeight) return x;
    return -1;
}

TEST_F(ModelDesktop, AClickOnAWordInAnEditOrAMemoPutsTheCaretThere) {
    TRendererControls controls(Application);
    controls.Show();
    pump();
    const Rgba ink = px(palette::windowText);
    TEdit& edit = *controls.NameEdit;  // "Quorvane"
    const Rect editBox = screenRect(edit);
    // The boundary before the v, measured with the edit's own font. Clicking one pixel to the
    // right of it still lies nearer to column 4 than to column 5.
    const int vLeft = editBox.left + edit.GetTextRect().Left + MeasureText(*edit.GetFont(), "Quor").cx;
    click(vLeft + 1, editBox.top + editBox.height() / 2);
    pump();
    EXPECT_EQ(edit.GetCaretPos(), (TCaretPos{0, 4})) << "before the v, the nearer boundary";
    // Two pixels are taken off each side so that the box's own edge cannot be mistaken for the
    // caret.
    EXPECT_EQ(caretIn(shot("input_edit_click"), editBox.inflated(-2), ink, edit.GetLineHeight()), vLeft);

    // The memo's third line wraps; its second row is "between the words.".
    TMemo& memo = *controls.Memo1;
    const std::string line = memo.GetLines()->Get(2).str();
    const Rect memoBox = screenRect(memo);
    const int lineHeight = memo.GetLineHeight();
    // The first two lines take rows 0 and 1, and the third takes rows 2 and 3, so its second row
    // starts three line heights down.
    const int rowTop = memoBox.top + memo.GetTextRect().Top + 3 * lineHeight;
    const int wordsLeft = memoBox.left + memo.GetTextRect().Left + MeasureText(*memo.GetFont(), "between the ").cx;
    click(wordsLeft + 1, rowTop + lineHeight / 2);
    pump();
    // A caret's column counts from the start of the whole line and not of the wrapped row, hence
    // the search for the word in the full text.
    EXPECT_EQ(memo.GetCaretPos(), (TCaretPos{2, static_cast<int>(line.find("words"))}));
    // The strip is exactly one line high, so a match has to fill the row from top to bottom.
    EXPECT_EQ(
        caretIn(shot("input_memo_click"), {memoBox.left, rowTop, memoBox.right, rowTop + lineHeight}, ink, lineHeight),
        wordsLeft);
}

// A word typed a piece a frame grows past the memo's width: it breaks into
// rows there, and the caret is drawn in the row and at the x where the
// model lays its column out, at the end and after a letter typed inside.
TEST_F(ModelDesktop, ALongWordTypedIntoAMemoBreaksAtItsWidthAndTheCaretIsDrawnInItsRow) {
    TRendererControls controls(Application);
    controls.Show();
    TMemo& memo = *controls.Memo1;
    memo.GetLines()->Clear();
    controls.SetActiveControl(&memo);
    pump();
    // Five pieces of 30 letters make the 150 checked below. Each piece fits a single SDL text
    // event, which holds 31 bytes at most.
    for (int piece = 0; piece < 5; ++piece) {
        type("abcdefghijklmnopqrstuvwxyzABCD");
        pump();
    }
    const std::string word = memo.GetLines()->Get(0).str();
    ASSERT_EQ(word.size(), 150u);
    const Rect box = screenRect(memo);
    const int lineHeight = memo.GetLineHeight();
    const Rgba ink = px(palette::windowText);
    const auto caretShownAt = [&](const char* name) {
        const TEditLine line(word, MeasuredWidth(*memo.GetFont()), memo.GetWrapWidth());
        const TCaretPos caret = memo.GetCaretPos();
        const int rowTop = box.top + memo.GetTextRect().Top + line.RowOf(caret.Column) * lineHeight;
        const int x = box.left + memo.GetTextRect().Left + line.CaretX(caret.Column);
        EXPECT_EQ(caretIn(shot(name), {box.left, rowTop, box.right, rowTop + lineHeight}, ink, lineHeight), x)
            << "column " << caret.Column << " in row " << line.RowOf(caret.Column) << " of " << line.RowCount();
        // Rows count from 0, so a result of 2 means the caret stands in the third row.
        return line.RowOf(caret.Column);
    };
    EXPECT_GE(caretShownAt("input_memo_long_word"), 2) << "the word wraps into three rows or more";
    // Column 60 is the end of the second piece, well inside the word. The underscore must split
    // the text there, with 60 letters before it and 90 after.
    memo.SetCaretPos({0, 60});
    type("_");
    pump();
    EXPECT_EQ(memo.GetLines()->Get(0).str(), word.substr(0, 60) + "_" + word.substr(60));
    EXPECT_GE(caretShownAt("input_memo_long_word_typed"), 1);
}

TEST_F(ModelDesktop, DraggingOverAMemoSelectsTextThatIsDrawnInTheHighlightAndCopiedToTheDesktop) {
    TRendererControls controls(Application);
    controls.Show();
    pump();
    TMemo& memo = *controls.Memo1;  // "Name: TreeView1", "Class: TTreeView", ...
    const Rect box = screenRect(memo);
    const int left = box.left + memo.GetTextRect().Left;
    const int top = box.top + memo.GetTextRect().Top;
    const int lineHeight = memo.GetLineHeight();
    // The drag runs from behind "Name: " in the first line to behind "Class" in the second. Both
    // ends are measured in the memo's font, and the extra pixel in the mouse positions keeps each
    // on the intended boundary.
    const int fromX = left + MeasureText(*memo.GetFont(), "Name: ").cx;
    const int toX = left + MeasureText(*memo.GetFont(), "Class").cx;
    press(fromX + 1, top + lineHeight / 2);
    pump();
    // One and a half line heights down is the middle of the second row: 18 pixels for a line of
    // 12.
    move(toX + 1, top + lineHeight + lineHeight / 2);
    pump();
    release(toX + 1, top + lineHeight + lineHeight / 2);
    pump();
    EXPECT_EQ(memo.GetSelText(), "TreeView1\nClass");
    EXPECT_EQ(controls.GetActiveControl(), &memo);

    const Image image = shot("input_memo_selection");
    const Rgba highlight = px(palette::highlight);
    const Rect firstRow{fromX, top, box.right - 20, top + lineHeight};
    // Letters cover part of the highlight, so half the area under "TreeView" is asked for instead
    // of the whole.
    EXPECT_GT(countPixels(image, firstRow, highlight), lineHeight * MeasureText(*memo.GetFont(), "TreeView").cx / 2);
    EXPECT_GT(countPixels(image, firstRow, px(palette::highlightText)), 20) << "the selected text, in its colour";
    // The strip ends just short of the selection's left edge, so a highlight starting a letter too
    // early would show up here.
    EXPECT_EQ(countPixels(image, {left, top, fromX - 1, top + lineHeight}, highlight), 0)
        << "\"Name: \" is not selected";
    EXPECT_EQ(countPixels(image, {toX + 2, top + lineHeight, box.right - 20, top + 2 * lineHeight}, highlight), 0);

    key(SDLK_c, KMOD_LCTRL);
    pump();
    // SDL hands over a string of its own that the caller has to release with SDL_free.
    char* desktopText = SDL_GetClipboardText();
    EXPECT_STREQ(desktopText, "TreeView1\nClass") << "the desktop's clipboard holds the copy";
    SDL_free(desktopText);
    EXPECT_EQ(Clipboard()->GetAsText(), "TreeView1\nClass");
}

// Text selected is the primary selection (the model's own under the
// offscreen driver, which has none), which the middle button pastes where
// it points.
TEST_F(ModelDesktop, AMiddleClickPastesTheTextSelectedLast) {
    TRendererControls controls(Application);
    controls.Show();
    pump();
    TMemo& memo = *controls.Memo1;  // "Name: TreeView1", ...
    controls.SetActiveControl(&memo);
    // Two word steps with Shift held, starting at the head of the memo, select "Name: " with its
    // trailing space. Selecting is enough to fill the primary selection; no copy command is sent.
    key(SDLK_RIGHT, KMOD_LCTRL | KMOD_LSHIFT);
    key(SDLK_RIGHT, KMOD_LCTRL | KMOD_LSHIFT);
    pump();
    EXPECT_EQ(memo.GetSelText(), "Name: ");
    EXPECT_EQ(PrimarySelection()->GetAsText(), "Name: ");

    TEdit& edit = *controls.NameEdit;  // "Quorvane"
    const Rect editBox = screenRect(edit);
    const int x = editBox.left + edit.GetTextRect().Left + MeasureText(*edit.GetFont(), "Quor").cx;
    // The pasted text goes in at column 4 of "Quorvane", between "Quor" and "vane". The caret was
    // never placed there beforehand, so the position has to come from the click, which also moves
    // the focus.
    press(x + 1, editBox.top + editBox.height() / 2, SDL_BUTTON_MIDDLE);
    release(x + 1, editBox.top + editBox.height() / 2, SDL_BUTTON_MIDDLE);
    pump();
    EXPECT_EQ(edit.GetText(), "QuorName: vane");
    EXPECT_EQ(controls.GetActiveControl(), &edit);
    EXPECT_EQ(memo.GetLines()->Get(0), "Name: TreeView1") << "the memo keeps its text";

    // A picker that has the pointer passes on what it does not take: a
    // middle click is none of the hovers and clicks it is shown.
    struct TPointerCapture : TInputCapture {
        bool CapturesPointer(TShiftState) const override { return true; }
        bool TakeInput(const TInputMessage&) override { return false; }
    } capture;
    TInputCapture* before = Application->SetInputCapture(&capture);
    press(x + 1, editBox.top + editBox.height() / 2, SDL_BUTTON_MIDDLE);
    release(x + 1, editBox.top + editBox.height() / 2, SDL_BUTTON_MIDDLE);
    pump();
    // The earlier capture goes back before capture leaves its scope; otherwise the application
    // would keep a pointer to a destroyed object.
    Application->SetInputCapture(before);
    EXPECT_EQ(edit.GetText(), "QuorName: vane") << "nothing pasted while the capture has the pointer";
}

// Without a menu bar that has the letter, Alt with it reaches the form's
// controls; typed alone, it does where the focus takes no characters.
TEST_F(ModelDesktop, AccessLettersReachTheControlsFromTheKeyboard) {
    TRendererControls controls(Application);
    controls.Show();
    pump();
    controls.SetActiveControl(controls.Memo1);
    // The box starts checked, so one access letter clears it and also moves the focus onto it.
    key(SDLK_h, KMOD_LALT);
    pump();
    EXPECT_FALSE(controls.HintsBox->GetChecked());
    EXPECT_EQ(controls.GetActiveControl(), controls.HintsBox);
    // A real key press gives a key event and then a text event, so both are sent. Between them
    // they must toggle the box exactly once.
    key(SDLK_h);
    type("h");
    pump();
    EXPECT_TRUE(controls.HintsBox->GetChecked()) << "a check box takes no characters";
    key(SDLK_n, KMOD_LALT);
    pump();
    EXPECT_EQ(controls.GetActiveControl(), controls.NameEdit) << "the label's focus control";
    // The same two events as before, now with the focus in an edit: the letter becomes text and
    // the box keeps its state. It lands in front of "Quorvane", where the caret stands.
    key(SDLK_h);
    type("h");
    pump();
    EXPECT_TRUE(controls.HintsBox->GetChecked());
    EXPECT_EQ(controls.NameEdit->GetText(), "hQuorvane") << "an edit box takes them";
}

TEST_F(ModelDesktop, OtherControlsTakeClicksAndTheWheel) {
    TRendererControls controls(Application);
    controls.Show();
    pump();
    const Rect box = screenRect(*controls.HintsBox);
    click(box.left + 5, box.top + 8);
    pump();
    EXPECT_FALSE(controls.HintsBox->GetChecked());

    // The list box's rows start inside its edge.
    const Rect list = screenRect(*controls.ListBox1);
    // Skips the 2-pixel edge and three whole rows, then goes 5 pixels into the fourth, whose index
    // is 3. With rows of 13 that is 46 pixels down.
    click(list.left + 20, list.top + 2 + 3 * controls.ListBox1->GetItemHeight() + 5);
    pump();
    EXPECT_EQ(controls.ListBox1->GetItemIndex(), 3);

    // The long third line wraps into two rows: six of the seven lines fit.
    const Rect memo = screenRect(*controls.Memo1);
    // With a single line out of view, one notch down already reaches the end, where the top line
    // is 1.
    wheel(memo.left + 30, memo.top + 30, -1.0f);
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(controls.Memo1->GetTopLine(), 1);
    controls.SetActiveControl(controls.Memo1);
    key(SDLK_HOME, KMOD_LCTRL);
    pump();
    EXPECT_EQ(controls.Memo1->GetTopLine(), 0);
    key(SDLK_END, KMOD_LCTRL);
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(controls.Memo1->GetTopLine(), 1) << "the caret's line, the last, shows at the bottom";
}

TEST_F(ModelDesktop, QuitEndsInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Sent straight to SDL because the fixture's push is private to it and cannot be called from a
    // test body.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(pump());
    // The quit event was used up by the pump, so this second false has to come from state the
    // renderer keeps.
    EXPECT_FALSE(renderer->WaitForInput(0)) << "and stays ended";
}

TEST_F(ModelDesktop, AWakeTheModelAskedForDrawsOnlyWhatWasAskedToRepaint) {
    pump();
    // Lets frames still due from showing the form be drawn before the count is taken as the
    // baseline.
    renderer->WaitForInput(5);
    const std::uint64_t settled = renderer->FramesDrawn();
    for (int i = 0; i < 3; ++i) renderer->WaitForInput(5);
    EXPECT_EQ(renderer->FramesDrawn(), settled) << "nothing changed, nothing drawn";

    form->Invalidate();
    renderer->WaitForInput(5);
    EXPECT_EQ(renderer->FramesDrawn(), settled + 1) << "a control asked";

    TTimer timer(form);
    // No handler is attached, so nothing on screen can change when the clock reaches the interval
    // of 10. The expected count therefore stays at the one frame that Invalidate caused.
    timer.SetInterval(10);
    renderer->Clock += 10;
    Application->ProcessMessages();
    renderer->WaitForInput(5);
    EXPECT_EQ(renderer->FramesDrawn(), settled + 1) << "a timer that changed nothing asked for nothing";

    // A wait of 0 is what a model with work left asks for. Neither it nor the longer wait after it
    // may add a frame.
    renderer->WaitForInput(0);
    renderer->WaitForInput(5);
    EXPECT_EQ(renderer->FramesDrawn(), settled + 1) << "nor did a busy model's wake";
}

// Uses no fixture, because the renderer's own lifetime is the subject: its constructor puts its
// text measurer in place and its destructor brings back the former one. The block ends that
// lifetime before the last measurement, which must equal the estimate taken before there was a
// renderer.
TEST(DesktopRenderer, MeasuresTextInItsFontsAndRestoresTheMeasurerBefore) {
    TFont font;
    const TSize estimate = MeasureText(font, "Quorvane");
    TSize measured;
    {
        TDesktopRenderer renderer(320, 200);
        measured = MeasureText(font, "Quorvane");
        font.SetStyle(TFontStyles{fsBold});
        EXPECT_GT(MeasureText(font, "Quorvane").cx, measured.cx);
        // Back to the plain style, so that the final comparison measures the same font as the
        // first estimate.
        font.SetStyle({});
    }
    EXPECT_EQ(measured.cy, 12) << "the 8-point face's line";
    EXPECT_EQ(MeasureText(font, "Quorvane"), estimate);
}

}  // namespace
}  // namespace vclimgui::testing
