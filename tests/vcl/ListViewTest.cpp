/*
 * Tests a list view through its public calls, its published properties and the input messages it
 * handles. The base fixture puts a list on a focus root and has an event log watch it, so a test
 * can compare the list's state with the events it told, in order. A second fixture builds on it
 * for report view, with three columns and a fixed text measurer, so header, divider and column-fit
 * positions can be worked out by hand. Much of what is checked is bookkeeping that must hold when
 * rows, image lists or handlers change things midway: selection, indexes, scroll requests and
 * queued messages.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "tests/vcl/FixedMeasurer.h"
#include "tests/vcl/ViewFixtures.h"

namespace {

struct ListView : ::testing::Test {
    TEventLog Log;  // outlives the form, so no handler is left dangling
    TFocusRoot Form;
    TListView* List = new TListView(nullptr);

    ListView() {
        List->SetParent(&Form);
        Log.Watch(*List);
        // The queue is shared by the whole program, so messages left by an earlier test must not
        // be dispatched into this one.
        InputQueue().Clear();
    }
    TListItem* Add(const char* caption) {
        TListItem* item = List->GetItems()->Add();
        item->SetCaption(caption);
        return item;
    }
    TListItem* Row(int index) const { return List->GetItems()->GetItem(index); }
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) Add(Format("row %d", i).c_str());
    }
};

}  // namespace

TEST_F(ListView, OneRowIsSelectedAtATime) {
    AddRows(3);
    EXPECT_EQ(List->GetSelCount(), 0);
    Row(0)->SetSelected(true);
    List->SetSelected(Row(2));
    EXPECT_EQ(List->GetSelected(), Row(2));
    EXPECT_FALSE(Row(0)->GetSelected());
    EXPECT_EQ(List->GetSelCount(), 1);
    EXPECT_EQ(List->GetItemFocused(), Row(2));
    // Three events for two selections: row 0 selected, then row 0 deselected, then row 2 selected.
    // The old row is told before the new one.
    ASSERT_EQ(Log.RowSelects.size(), 3u);
    EXPECT_EQ(Log.RowSelects[1].Item, Row(0));
    EXPECT_FALSE(Log.RowSelects[1].Selected);
    EXPECT_EQ(Log.RowSelects[2].Item, Row(2));
    EXPECT_TRUE(Log.RowSelects[2].Selected);

    // Neither call changes anything, as row 2 is already selected and row 1 already is not, so no
    // event is told.
    Row(2)->SetSelected(true);
    Row(1)->SetSelected(false);
    EXPECT_EQ(Log.RowSelects.size(), 3u);
    Row(2)->SetSelected(false);
    EXPECT_EQ(List->GetSelCount(), 0);
    EXPECT_EQ(Log.RowSelects.size(), 4u);
    EXPECT_FALSE(GetOrdProp(List, GetPropInfo(List, "MultiSelect")));
    List->SelectAll();
    EXPECT_EQ(List->GetSelCount(), 0) << "one row at most without MultiSelect";
}

// With MultiSelect, Ctrl+A (or SelectAll) selects every row, the selected
// row staying, or the first becoming it; a click or a key selects one row
// again, and a row deleted or deselected leaves the others selected.
TEST_F(ListView, MultiSelectSelectsAllByCtrlAAndOneRowAgainByAClickOrKey) {
    AddRows(4);
    List->SetMultiSelect(true);
    std::uint16_t key = 'A';
    List->KeyDown(key, TShiftState{ssCtrl});
    EXPECT_EQ(key, 0) << "the list takes Ctrl+A";
    EXPECT_EQ(List->GetSelCount(), 4);
    EXPECT_EQ(List->GetSelected(), Row(0));
    // Four rows are now selected but one event was told: only the change of the selected row is
    // reported, not the rows selected along with it.
    ASSERT_EQ(Log.RowSelects.size(), 1u) << "the first row became the selected row";
    EXPECT_TRUE(Row(3)->GetSelected());
    EXPECT_TRUE(List->PaintItem(Row(3)).BrushColor == clHighlight) << "drawn selected";

    Row(1)->SetSelected(false);
    Row(2)->Delete();
    // Four selected, less the one deselected and the one deleted.
    EXPECT_EQ(List->GetSelCount(), 2);
    EXPECT_FALSE(Row(1)->GetSelected());
    EXPECT_TRUE(Row(2)->GetSelected()) << "the row that was the fourth";

    // Down moves from the selected row 0 to row 1 and drops the other selected rows, though row 1
    // itself had been deselected before.
    key = VK_DOWN;
    List->KeyDown(key, {});
    EXPECT_EQ(List->GetSelCount(), 1);
    EXPECT_EQ(List->GetSelected(), Row(1));
    List->SelectAll();
    List->SetMultiSelect(false);
    EXPECT_EQ(List->GetSelCount(), 1) << "the selected row alone";
    // Set again because KeyDown takes the key by reference and writes 0 to it when the list uses
    // it.
    key = 'A';
    List->KeyDown(key, TShiftState{ssCtrl});
    EXPECT_EQ(List->GetSelCount(), 1);
}

// Selecting row 1 first deselects row 0, and the handler called for that deletes row 1. The list
// must notice that the row it was about to select is gone: it ends with no selection and tells two
// events, row 0 selected and row 0 deselected, with none for the deleted row.
TEST_F(ListView, AHandlerMayDeleteTheRowBeingSelected) {
    AddRows(2);
    Row(0)->SetSelected(true);
    Log.Then = [this] { Row(1)->Delete(); };  // while the first row loses the selection
    Row(1)->SetSelected(true);
    EXPECT_EQ(List->GetSelected(), nullptr);
    EXPECT_EQ(Log.RowSelects.size(), 2u);
}

TEST_F(ListView, SubItemsComeFromTheLinesOfAText) {
    TListItem* item = Add("Caption");
    unsigned paints = List->PaintRequests();
    // CR LF, a lone CR and a lone LF each end a line, and the LF at the end adds no empty fourth
    // one.
    item->GetSubItems()->SetText("TFont\r\ntkClass\rBold\n");
    ASSERT_EQ(item->GetSubItems()->GetCount(), 3);
    EXPECT_EQ(item->GetSubItems()->Get(0), "TFont");
    EXPECT_EQ(item->GetSubItems()->Get(1), "tkClass");
    EXPECT_EQ(item->GetSubItems()->Get(2), "Bold");
    EXPECT_GT(List->PaintRequests(), paints);
}

TEST_F(ListView, DeletingRenumbersAndLeavesNoSelection) {
    AddRows(4);
    Row(2)->SetSelected(true);
    // Leaves a scroll request pointing at row 1, which the deletion below must withdraw, or the
    // request would refer to a freed row.
    Row(1)->MakeVisible();
    List->GetItems()->Delete(1);
    EXPECT_EQ(Row(1)->GetCaption(), "row 2");
    EXPECT_EQ(Row(1)->GetIndex(), 1);
    EXPECT_EQ(Row(2)->GetIndex(), 2);
    EXPECT_EQ(List->GetScrollRequest(), nullptr);
    Log.RowSelects.clear();

    // Deleting the item object directly has to do the same bookkeeping as Delete on the
    // collection: the count, the selection and the focused item all follow.
    delete Row(1);  // the selected row
    EXPECT_EQ(List->GetItems()->GetCount(), 2);
    EXPECT_EQ(List->GetSelected(), nullptr);
    EXPECT_EQ(List->GetItemFocused(), nullptr);
    Row(0)->SetSelected(true);
    List->GetItems()->Clear();
    EXPECT_EQ(List->GetSelCount(), 0);
    EXPECT_EQ(Log.RowSelects.size(), 1u);  // the selecting only: deletion tells nothing
    EXPECT_THROW(List->GetItems()->GetItem(0), EListError);
    EXPECT_THROW(List->GetItems()->Delete(-1), EListError);
}

// Updates nest. Changes made inside ask for no repaint, the inner EndUpdate does not either, and
// the outermost asks for a single one however many changes there were. An EndUpdate without its
// BeginUpdate throws.
TEST_F(ListView, UpdatesAskForOneRepaint) {
    unsigned paints = List->PaintRequests();
    List->GetItems()->BeginUpdate();
    List->GetItems()->BeginUpdate();
    AddRows(3);
    Row(0)->GetSubItems()->SetText("a\nb");
    List->GetItems()->EndUpdate();
    EXPECT_EQ(List->PaintRequests(), paints);
    List->GetItems()->EndUpdate();
    EXPECT_EQ(List->PaintRequests(), paints + 1);
    EXPECT_THROW(List->GetItems()->EndUpdate(), EInvalidOperation);
}

TEST_F(ListView, CustomDrawColoursTheSelectedRowToo) {
    TListItem* plain = Add("plain");
    TListItem* marked = Add("marked");
    marked->SetData(&NavyMark);
    marked->SetSelected(true);
    List->SetFocus();

    TCustomDrawResult drawn = List->PaintItem(marked);
    EXPECT_EQ(Log.Draws.back().State, (TCustomDrawState{cdsSelected, cdsFocused}));
    // The handler is called with the highlight colours already set, so the navy it chooses
    // replaces the highlight text colour and the highlight brush stays.
    EXPECT_EQ(Log.Draws.back().FontColorThen, clHighlightText);
    EXPECT_EQ(drawn.FontColor, clNavy);
    EXPECT_EQ(drawn.BrushColor, clHighlight);
    EXPECT_FALSE(drawn.DefaultDraw);

    // Painted after the marked row, to show that neither its colour nor its state carries over to
    // the next one.
    drawn = List->PaintItem(plain);
    EXPECT_EQ(Log.Draws.back().State, TCustomDrawState{});
    EXPECT_EQ(drawn.FontColor, List->GetFont()->GetColor());
    EXPECT_EQ(drawn.FontStyle, TFontStyles{});
    EXPECT_TRUE(drawn.DefaultDraw);

    // An item belongs to one list: painting or selecting another list's item throws.
    TListView other(nullptr);
    EXPECT_THROW(List->PaintItem(other.GetItems()->Add()), EInvalidOperation);
    EXPECT_THROW(List->SetSelected(other.GetItems()->GetItem(0)), EInvalidOperation);
}

TEST_F(ListView, KeysMoveTheSelection) {
    struct Case {
        int From;  // -1: no selection
        std::uint16_t Key;
        int To;
        int Top = 0;  // the first row the view shows
    } cases[] = {
        {2, VK_DOWN, 3},     {2, VK_UP, 1},       {0, VK_UP, 0},    {9, VK_DOWN, 9},
        {5, VK_HOME, 0},     {5, VK_END, 9},      {1, VK_NEXT, 2},  {8, VK_NEXT, 9, 6},
        {5, VK_PRIOR, 3, 3}, {3, VK_PRIOR, 1, 3}, {1, VK_PRIOR, 0}, {-1, VK_DOWN, 0},
    };
    AddRows(10);
    // With 3 rows in view, a page key goes first to the edge of the view and from there 2 rows on.
    // With row 0 on top, Page Down goes from 1 to 2, the last row shown; with row 3 on top, Page
    // Up goes from 5 to 3, and from 3 to 1. At the ends it stops: from 8 it reaches 9, not 10.
    List->SetPageSize(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.From << " key " << c.Key);
        List->SetSelected(c.From < 0 ? nullptr : Row(c.From));
        List->SetItemFocused(c.From < 0 ? nullptr : Row(c.From));
        List->SetTopRow(c.Top);
        // Throws away a request left by the setup, so the one read after the key can only come
        // from the key.
        List->TakeScrollRequest();
        List->HandleInput(KeyMessage(List, c.Key));
        EXPECT_EQ(List->GetSelected(), Row(c.To));
        // Asked for even when the key moves nothing, as Up on row 0 or Down on row 9, so a
        // selected row scrolled out of view comes back.
        EXPECT_EQ(List->TakeScrollRequest(), Row(c.To));
    }
    // Keys the list does not want are left for others to use, and so is Down when Alt is held.
    for (std::uint16_t key : {VK_LEFT, VK_RETURN, VK_TAB}) EXPECT_FALSE(List->WantsKey(key, {})) << key;
    EXPECT_TRUE(List->WantsKey(VK_NEXT, {}));
    EXPECT_FALSE(List->WantsKey(VK_DOWN, TShiftState{ssAlt}));
}

TEST_F(ListView, ARowClickSelectsAndAFreedRowsMessageIsDropped) {
    AddRows(3);
    InputQueue().Post(ItemMessage(TInputMessage::imSelectRow, List, Row(1)));
    DispatchInput();
    EXPECT_EQ(List->GetSelected(), Row(1));
    EXPECT_TRUE(List->Focused());

    InputQueue().Post(ItemMessage(TInputMessage::imSelectRow, List, Row(2)));
    // The message still waiting in the queue points at this row, so deleting the row must take the
    // message out too, or dispatching it would use freed memory.
    Row(2)->Delete();
    EXPECT_TRUE(InputQueue().Empty());
    TTreeView tree(nullptr);
    Build(tree.GetItems(), "a");
    // A message that carries something other than a row of this list, here a tree node, is refused
    // with an exception.
    EXPECT_THROW(List->HandleInput(ItemMessage(TInputMessage::imSelectRow, List, tree.GetItems()->GetFirstNode())),
                 EInvalidOperation);
}

// The list does not own its image lists; it watches them and empties every slot that held one when
// it is destroyed. One image list may fill both slots, so changing one slot must not end the watch
// the other still needs.
TEST_F(ListView, ImageListsAreForgottenWhenDestroyedEvenWhenSharedOrSwapped) {
    auto* shared = new TImageList(nullptr);
    auto* other = new TImageList(nullptr);
    List->SetSmallImages(shared);
    List->SetLargeImages(shared);
    List->SetSmallImages(other);  // still watched: the large slot holds it
    delete shared;
    EXPECT_EQ(List->GetLargeImages(), nullptr);
    EXPECT_EQ(List->GetSmallImages(), other);
    delete other;
    EXPECT_EQ(List->GetSmallImages(), nullptr);
}

// As a form resource gives them: Add on the collection, then the item's
// published properties by name.
TEST_F(ListView, ColumnsAreACollectionOfPublishedItems) {
    auto* columns = static_cast<TCollection*>(GetObjectProp(List, "Columns"));
    ASSERT_EQ(columns, List->GetColumns());
    TCollectionItem* name = columns->Add();
    EXPECT_EQ(GetOrdProp(name, GetPropInfo(name, "Width")), 50);
    SetStrProp(name, GetPropInfo(name, "Caption"), "Name");
    SetOrdProp(name, GetPropInfo(name, "Width"), 170);
    // The property info was looked up on the first column and serves the second too, as both are
    // of the same class.
    SetEnumProp(columns->Add(), GetPropInfo(name, "Alignment"), "taRightJustify");
    EXPECT_FALSE(List->GetColumns()->GetItem(1)->GetCutStart()) << "a text too wide loses its end";
    SetOrdProp(List->GetColumns()->GetItem(1), GetPropInfo(name, "CutStart"), 1);
    EXPECT_EQ(List->GetColumns()->GetItem(0)->GetCaption(), "Name");
    EXPECT_EQ(List->GetColumns()->GetItem(0)->GetWidth(), 170);
    EXPECT_EQ(List->GetColumns()->GetItem(1)->GetAlignment(), taRightJustify);
    // Setting a negative width from code is an error, while a drag that yields one is brought up
    // to 0.
    EXPECT_THROW(List->GetColumns()->GetItem(0)->SetWidth(-1), EInvalidOperation);

    TListView copy(nullptr);
    copy.SetColumns(List->GetColumns());
    ASSERT_EQ(copy.GetColumns()->GetCount(), 2);
    EXPECT_EQ(copy.GetColumns()->GetItem(0)->GetWidth(), 170);
    EXPECT_TRUE(copy.GetColumns()->GetItem(1)->GetCutStart());
}

// Columns of 100, 0 and 50 pixels in a header told at (2, 2), 198 wide.
struct ReportColumns : ListView {
    // In place before the columns are added, and gone again before the list is destroyed. At 6
    // pixels a character, "Name" is 24 wide.
    FixedMeasurer Measurer;
    ReportColumns() {
        List->SetViewStyle(vsReport);
        List->SetBounds(0, 0, 220, 120);
        for (const char* caption : {"Name", "Empty", "Value longer"}) List->GetColumns()->Add()->SetCaption(caption);
        List->GetColumns()->GetItem(0)->SetWidth(100);
        List->GetColumns()->GetItem(1)->SetWidth(0);
        List->GetColumns()->GetItem(2)->SetWidth(50);
    }
};

TEST_F(ReportColumns, TheHeaderIsALineHighAtTheTopUntilTheRendererTellsWhere) {
    EXPECT_EQ(List->GetHeaderHeight(), 16);  // the 10-pixel line and its padding
    // Until a rectangle is told, the header spans the full 220 pixels of the control.
    EXPECT_EQ(List->GetHeaderRect(), (TRect{0, 0, 220, 16}));
    List->SetHeaderRect({2, 2, 200, 18});
    EXPECT_EQ(List->GetHeaderRect(), (TRect{2, 2, 200, 18}));
    List->SetViewStyle(vsList);
    EXPECT_EQ(List->GetHeaderHeight(), 0);
}

// A divider lies at the header's left edge plus the widths up to and including its column, less
// the scroll: 2 + 100 = 102 for columns 0 and 1, and 152 for column 2. It is found up to 4 pixels
// either side, so 98 and 106 hit while 97 and 107 miss. Where 0 and 1 meet, 1 wins, so an empty
// column can be dragged open again. Vertically the header holds 2 to 17; 18 is already outside.
TEST_F(ReportColumns, DividersAreFoundWithinReachAndTheLaterOneWinsWhereTheyMeet) {
    List->SetHeaderRect({2, 2, 200, 18});
    struct Case {
        int ScrollX, X, Y, Column;
    } cases[] = {
        {0, 102, 5, 1},
        {0, 98, 5, 1},
        {0, 106, 10, 1},
        {0, 97, 5, -1},
        {0, 107, 5, -1},
        {0, 152, 5, 2},
        {0, 102, 1, -1},
        {0, 102, 18, -1},
        {0, 60, 5, -1},
        {30, 72, 5, 1},
        {30, 102, 5, -1},
        {30, 122, 17, 2},
        // The last divider can be grabbed just past the header's right edge.
        {0, 150, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scrolled " << c.ScrollX << " at " << c.X << ", " << c.Y);
        List->SetScrollX(c.ScrollX);
        EXPECT_EQ(List->ColumnDividerAt(c.X, c.Y), c.Column);
        EXPECT_EQ(List->CursorAt(c.X, c.Y), c.Column >= 0 ? crHSplit : crDefault);
    }
    // A negative scroll is held at 0.
    List->SetScrollX(-5);
    EXPECT_EQ(List->GetScrollX(), 0);
    List->SetViewStyle(vsList);
    EXPECT_EQ(List->ColumnDividerAt(102, 5), -1) << "only a report has a header";
}

// A click on a header cell, off the dividers, names its column; the rows'
// own OnClick does not fire.
TEST_F(ReportColumns, AClickOnAHeaderCellNamesItsColumn) {
    // Scrolled by 30, x = 60 is 60 - 2 + 30 = 88 pixels into the columns, inside the first one's
    // 100; x = 90 gives 118, in the third, as the second has no width.
    List->SetHeaderRect({2, 2, 200, 18});
    struct Case {
        int ScrollX, X, Y, Column;
    } cases[] = {
        {0, 50, 5, 0},   {0, 120, 10, 2}, {0, 102, 5, -1},  // the divider of the empty column
        {0, 160, 5, -1},                                    // past the last column
        {0, 50, 30, -1},                                    // below the header: a row's click
        {30, 60, 5, 0},  {30, 90, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scrolled " << c.ScrollX << " at " << c.X << ", " << c.Y);
        // The log and the list serve all cases, so each starts with its counts cleared.
        Log.ColumnClicks.clear();
        Log.Clicks = 0;
        List->SetScrollX(c.ScrollX);
        List->HandleInput(InputMessage(TInputMessage::imClick, List, c.X, c.Y));
        if (c.Column < 0) {
            EXPECT_TRUE(Log.ColumnClicks.empty());
            continue;
        }
        EXPECT_EQ(List->ColumnAt(c.X, c.Y), c.Column);
        ASSERT_EQ(Log.ColumnClicks.size(), 1u);
        EXPECT_EQ(Log.ColumnClicks[0], List->GetColumns()->GetItem(c.Column));
        EXPECT_EQ(Log.Clicks, 0) << "no click of the rows";
    }
}

// Sorted by a column's texts in CompareText order, or the other way round;
// rows of equal texts keep their order, and the selected row stays selected.
TEST_F(ReportColumns, RowsSortByAColumnEitherWay) {
    const char* rows[][2] = {{"beta", "2"}, {"Alpha", "1"}, {"gamma", ""}, {"alpha", "1"}};
    for (auto [caption, value] : rows) {
        TListItem* row = Add(caption);
        // A row with no value gets no sub-item at all, so the sort also meets a cell that does not
        // exist and must treat it as empty text.
        if (*value) row->GetSubItems()->Add(value);
    }
    Row(2)->SetSelected(true);
    const auto captions = [this] {
        std::string out;
        for (int i = 0; i < List->GetItems()->GetCount(); ++i) {
            // Sorting moves items about, so each one's index must be brought back in line with its
            // position.
            EXPECT_EQ(Row(i)->GetIndex(), i);
            out += Row(i)->GetCaption().str() + " ";
        }
        return out;
    };
    List->SortByColumn(0, false);
    EXPECT_EQ(captions(), "Alpha alpha beta gamma ");
    // Turned round, equal rows change places as well: "Alpha alpha" becomes "alpha Alpha". The
    // next sort, by value, starts from this order, and so finds alpha before Alpha among the two
    // rows of value 1.
    List->SortByColumn(0, true);
    EXPECT_EQ(captions(), "gamma beta alpha Alpha ");
    List->SortByColumn(1, false);
    EXPECT_EQ(captions(), "gamma alpha Alpha beta ") << "gamma's empty value first; equal ones as they were";
    // The selection belongs to the item and not to its index: gamma was selected at index 2 and is
    // now at 0.
    EXPECT_EQ(List->GetSelected()->GetCaption(), "gamma");
    EXPECT_THROW(List->SortByColumn(3, false), EListError);
}

TEST_F(ReportColumns, NoColumnIsWiderThanTheMaximumHoweverItIsSized) {
    constexpr int Far = 1'000'000'000;
    List->GetColumns()->GetItem(0)->SetWidth(Far);
    TCollectionItem* second = List->GetColumns()->GetItem(1);
    SetOrdProp(second, GetPropInfo(second, "Width"), Far);  // as a form resource gives it
    // In this message X is the column and Y the new width, here the largest int there is.
    TInputMessage dragged = InputMessage(TInputMessage::imResizeColumn, List, 2, INT_MAX);
    List->HandleInput(dragged);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(List->GetColumns()->GetItem(i)->GetWidth(), TListColumn::MaxWidth) << i;
    // The dividers are summed to be found: the last one lies three maximums in.
    List->SetHeaderRect({2, 2, 200, 18});
    // The scroll puts the last divider at 2 + 3 * MaxWidth - (3 * MaxWidth - 100) = 102. This
    // holds only while the sum of the widths fits an int, which the limit on each width ensures.
    List->SetScrollX(3 * TListColumn::MaxWidth - 100);
    EXPECT_EQ(List->ColumnDividerAt(102, 5), 2);
}

TEST_F(ReportColumns, AColumnFitsItsWidestTextAsTheCellsLayItOut) {
    TListItem* shortRow = Add("ab");
    shortRow->GetSubItems()->SetText("\nxyz\n");  // an empty cell, then one of three characters
    Add("abcdef");                                // no sub-items: nothing in the other columns
    // Text 2 pixels in (no images) and 3 before the edge; captions 6 each side.
    EXPECT_EQ(List->FitColumnWidth(0, false), 2 + 36 + 3);
    // The second argument brings the caption in, and the wider one wins: "Name" needs 6 + 24 + 6 =
    // 36, less than the 41 of "abcdef", so the result stays the same.
    EXPECT_EQ(List->FitColumnWidth(0, true), 2 + 36 + 3);
    // No cell of this column has text, which leaves the padding alone: 9 pixels. With its caption
    // of five characters it needs 42.
    EXPECT_EQ(List->FitColumnWidth(1, false), 6 + 0 + 3);
    EXPECT_EQ(List->FitColumnWidth(1, true), 6 + 30 + 6);
    EXPECT_EQ(List->FitColumnWidth(2, false), 6 + 18 + 3);
    EXPECT_EQ(List->FitColumnWidth(2, true), 6 + 72 + 6);
    TImageList images(nullptr);
    List->SetSmallImages(&images);  // 16 wide: the text starts after the image
    EXPECT_EQ(List->FitColumnWidth(0, false), 2 + 16 + 2 + 36 + 3);
}

TEST_F(ReportColumns, MessagesResizeAndFitColumnsOfThisListOnly) {
    Add("abcdef");
    TInputMessage resize = InputMessage(TInputMessage::imResizeColumn, List, 2, 75);
    List->HandleInput(resize);
    EXPECT_EQ(List->GetColumns()->GetItem(2)->GetWidth(), 75);
    // The width is held at 0 rather than refused, since a drag can easily go past the left edge.
    resize.Y = -20;  // dragged past the column's left edge
    List->HandleInput(resize);
    EXPECT_EQ(List->GetColumns()->GetItem(2)->GetWidth(), 0);
    // The column may have been removed while the message waited, so an index out of range is
    // ignored and does not throw.
    resize.X = 3;  // no such column (any more)
    List->HandleInput(resize);
    TInputMessage fit = InputMessage(TInputMessage::imFitColumn, List);
    List->HandleInput(fit);
    // 2 + 36 + 3 for "abcdef", as nothing in the message named a column and X stands at 0.
    EXPECT_EQ(List->GetColumns()->GetItem(0)->GetWidth(), 41);
    fit.X = -1;
    List->HandleInput(fit);
    // Still the 0 each had before: the fit for column -1 touched no column.
    EXPECT_EQ(List->GetColumns()->GetItem(1)->GetWidth(), 0);
    EXPECT_EQ(List->GetColumns()->GetItem(2)->GetWidth(), 0);
}

TEST_F(ListView, SettingsArePublishedWithTheirDefaults) {
    // Each getter gives its setting as an int, so that enum and boolean properties can go through
    // one check.
    const TPublishedSetting settings[] = {
        {"ViewStyle", vsIcon, vsReport, [&] { return int(List->GetViewStyle()); }},
        {"RowSelect", 0, 1, [&] { return int(List->GetRowSelect()); }},
        {"GridLines", 0, 1, [&] { return int(List->GetGridLines()); }},
        {"FlatScrollBars", 0, 1, [&] { return int(List->GetFlatScrollBars()); }},
        {"ReadOnly", 0, 1, [&] { return int(List->GetReadOnly()); }},
        {"HideSelection", 1, 0, [&] { return int(List->GetHideSelection()); }},
        {"TabStop", 1, 0, [&] { return int(List->GetTabStop()); }},
    };
    ExpectPublishedSettings(List, settings);
    // The published property gives the list's own collection, not a copy, so items added through
    // it are the list's rows.
    EXPECT_EQ(GetObjectProp(List, "Items"), List->GetItems());
    for (const char* images : {"SmallImages", "LargeImages"})
        EXPECT_EQ(PropKind(GetPropInfo(List, images)), tkClass) << images;
    for (const char* event : {"OnSelectItem", "OnAdvancedCustomDrawItem"})
        EXPECT_EQ(PropKind(GetPropInfo(List, event)), tkMethod) << event;
}
