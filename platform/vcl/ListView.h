// List views: rows with a caption and sub-items under report columns, one
// of which the user selects. The model keeps the rows, the columns and the
// selection; the renderer draws them and posts clicks and keys back.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/CustomDraw.h"
#include "vcl/ImgList.h"
#include "vcl/RowKeys.h"
#include "vcl/TypeAhead.h"

class TListItems;
class TListColumns;
class TCustomListView;

RTL_ENUM(TViewStyle, vsIcon, vsSmallIcon, vsList, vsReport);

// A report column; a form resource gives the columns as a collection.
class TListColumn : public TCollectionItem {
    RTL_CLASS(TListColumn, TCollectionItem)
public:
    explicit TListColumn(TCollection* collection);

    const AnsiString& GetCaption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    // No column is wider than this: a divider dragged however far, or a
    // column fitted to a text however long, stops here, so that the columns'
    // sum stays an int and exact in the renderer's float coordinates.
    static constexpr int MaxWidth = 32767;
    int GetWidth() const { return FWidth; }
    // Raises EInvalidOperation when negative; beyond MaxWidth it takes MaxWidth.
    void SetWidth(int width);
    int GetTag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    // Whether a text too wide for the column loses its start rather than
    // its end ("...| TPanel* Level5"): for texts whose end tells them apart,
    // such as paths.
    bool GetCutStart() const { return FCutStart; }
    void SetCutStart(bool cutStart);
    void Assign(TPersistent* source) override;

private:
    void Changed();

    AnsiString FCaption;
    int FWidth = 50;
    int FTag = 0;
    TAlignment FAlignment = taLeftJustify;
    bool FCutStart = false;
};

class TListColumns : public TCollection {
    RTL_CLASS(TListColumns, TCollection)
public:
    explicit TListColumns(TCustomListView* owner);
    TListColumn* Add();
    TListColumn* GetItem(int index) const;  // raises EListError out of range
    TCustomListView* GetOwner() const { return FOwner; }
    // Copies another column collection's columns.
    void Assign(TPersistent* source) override;

protected:
    void Changed() override;

private:
    friend class TListColumn;
    TCustomListView* FOwner;
};

// One row: its caption, image, the data it stands for (not owned) and its
// sub-items, the texts of the report's further columns. Deleting an item,
// by Delete or by delete, takes it out of its list.
class TListItem : public TPersistent {
    RTL_CLASS(TListItem, TPersistent)
public:
    ~TListItem() override;

    const AnsiString& GetCaption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    int GetImageIndex() const { return FImageIndex; }  // -1: no image
    void SetImageIndex(int index);
    void* GetData() const { return FData; }
    void SetData(void* data) { FData = data; }
    // Owned by the item; SetText(lines) gives one sub-item a line.
    TStrings* GetSubItems() { return &FSubItems; }
    void SetSubItems(TStrings* subItems) { FSubItems.Assign(subItems); }
    // Selected: the list's selected row, or with MultiSelect one of the
    // rows selected with it. Selecting one makes it the list's only
    // selected row; deselecting takes it alone out of the selection.
    bool GetSelected() const;
    void SetSelected(bool selected);
    int GetIndex() const { return FIndex; }
    // Asks the view to scroll the row into view.
    void MakeVisible();
    void Delete();
    TListItems* GetOwner() const { return FOwner; }
    TCustomListView* GetListView() const;

private:
    friend class TListItems;
    friend class TCustomListView;
    explicit TListItem(int index);
    void Changed();

    AnsiString FCaption;
    TListItems* FOwner = nullptr;  // null while the item is made and while it is discarded
    TStringList FSubItems;
    void* FData = nullptr;
    int FIndex;
    int FImageIndex = -1;
    bool FAlsoSelected = false;  // selected beside the list's selected row (MultiSelect)
};

// The rows of a list view (its Items).
class TListItems : public TPersistent {
    RTL_CLASS(TListItems, TPersistent)
public:
    explicit TListItems(TCustomListView* owner);
    ~TListItems() override;  // deletes every item, firing nothing

    TListItem* Add();  // a new last row
    // Removing the selected row leaves no selection and fires no
    // OnSelectItem: the row is gone, there is nothing left to tell about it.
    void Clear();
    void Delete(int index);  // raises EListError out of range
    int GetCount() const { return static_cast<int>(FItems.size()); }
    TListItem* GetItem(int index) const;  // raises EListError out of range

    // Nested; inside, no repaint is asked for.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();  // raises EInvalidOperation without a BeginUpdate
    bool IsUpdating() const { return FUpdateCount > 0; }

    TCustomListView* GetOwner() const { return FOwner; }

private:
    friend class TListItem;
    friend class TCustomListView;
    void Remove(TListItem* item);
    void Discard(TListItem* item);

    TCustomListView* FOwner;
    std::vector<TListItem*> FItems;
    int FUpdateCount = 0;
    // Counts removals, so input handling can tell whether an item it holds
    // may have gone while an event handler ran.
    std::uint64_t FRemovals = 0;
};

RTL_EVENT(TLVSelectItemEvent, void(TObject* Sender, TListItem* Item, bool Selected));
RTL_EVENT(TLVColumnClickEvent, void(TObject* Sender, TListColumn* Column));
RTL_EVENT(TLVAdvancedCustomDrawItemEvent, void(TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
                                               TCustomDrawStage Stage, bool& DefaultDraw));

class TCustomListView : public TCustomControl {
    RTL_CLASS(TCustomListView, TCustomControl)
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;

    TViewStyle GetViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle style);
    bool GetRowSelect() const { return FRowSelect; }
    void SetRowSelect(bool rowSelect);
    bool GetGridLines() const { return FGridLines; }
    void SetGridLines(bool gridLines);
    bool GetFlatScrollBars() const { return FFlatScrollBars; }
    void SetFlatScrollBars(bool flat);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // Whether the renderer hides the highlight while the list is not focused.
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide);
    // Whether more rows than one can be selected: all of them by Ctrl+A or
    // SelectAll. Clicks and keys select one row, as without it. Set false,
    // the list keeps its selected row alone.
    bool GetMultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool multiSelect);
    // With MultiSelect every row; the selected row stays (the first row when
    // there was none). Nothing without MultiSelect.
    void SelectAll();
    // Cleared when the image list is destroyed.
    TCustomImageList* GetSmallImages() const { return FSmallImages; }
    void SetSmallImages(TCustomImageList* images);
    TCustomImageList* GetLargeImages() const { return FLargeImages; }
    void SetLargeImages(TCustomImageList* images);
    TListColumns* GetColumns() const { return FColumns; }
    void SetColumns(TListColumns* columns) { FColumns->Assign(columns); }
    TListItems* GetItems() const { return FItems; }

    TListItem* GetSelected() const { return FSelected; }
    // Selects the row (null: none) alone and makes it the focused row.
    // OnSelectItem fires for the row that loses the selection, then for the
    // one that gains it, before this returns; selecting the selected row
    // again fires nothing (the rows selected beside it are deselected
    // quietly). Raises EInvalidOperation for a row of another list.
    void SetSelected(TListItem* item);
    int GetSelCount() const { return (FSelected ? 1 : 0) + FAlsoSelected; }
    // The row the keyboard moves from; the selection sets it.
    TListItem* GetItemFocused() const { return FItemFocused; }
    void SetItemFocused(TListItem* item);

    // The row the renderer should scroll into view; Take also forgets the request.
    TListItem* GetScrollRequest() const { return FScrollRequest; }
    TListItem* TakeScrollRequest();
    // Asks the renderer to show the report's first column, scrolled all the
    // way to the left; Take tells whether it was asked and forgets it.
    void ScrollToLeft();
    bool TakeScrollToLeft() { return std::exchange(FScrollToLeft, false); }
    // Puts the rows in CompareText order of the column's texts (the caption,
    // or a sub-item; none is empty), or the other way round, rows of equal
    // texts keeping their order. Raises EListError for no such column.
    void SortByColumn(int index, bool descending);
    // The rows that show wholly, which PgUp and PgDn go by: the renderer
    // tells how many fit and which is first as it draws. A page below 1
    // counts as 1.
    int GetPageSize() const { return FWindow.Rows; }
    void SetPageSize(int rows);
    int GetTopRow() const { return FWindow.Top; }
    void SetTopRow(int row);

    // The report's header: a line of the list's font high (0 unless a
    // report). Where it lies in client coordinates is the renderer's to
    // tell, inside the list's edge and beside its scroll bar; until it does,
    // the top of the client area.
    int GetHeaderHeight() const;
    TRect GetHeaderRect() const;
    void SetHeaderRect(const TRect& rect) { FHeaderRect = rect; }
    // How far the report is scrolled to the left, which the renderer tells.
    int GetScrollX() const { return FScrollX; }
    void SetScrollX(int x) { FScrollX = x < 0 ? 0 : x; }
    // The column whose right-hand divider lies at a point of the header
    // (client coordinates), the later one where dividers meet; -1 for none.
    int ColumnDividerAt(int x, int y) const;
    // The column whose header cell holds a point of the header (client
    // coordinates); -1 for none.
    int ColumnAt(int x, int y) const;
    // The width that shows the column's texts whole, its caption's with
    // `withCaption`, as the report lays them out (ReportLayout.h).
    int FitColumnWidth(int index, bool withCaption) const;

    // Prepares the canvas for drawing one row (the list's font; for the
    // selected row clHighlightText on clHighlight, otherwise the font's
    // colour on the list's colour), runs OnAdvancedCustomDrawItem at
    // cdPrePaint and returns what the handler left. The renderer draws the
    // row in the returned colours, selected or not: for list rows the
    // handler decides. Raises EInvalidOperation for a row of another list.
    TCustomDrawResult PaintItem(TListItem* item);

    // Up/Down, Home/End, PgUp/PgDn (RowKeys.h) move from the focused row,
    // select and ask for a scroll; without a focused row, any of them
    // selects the first row. Ctrl+A selects all with MultiSelect.
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    // Typed characters select the next row whose caption starts with them
    // (TypeAhead.h).
    void KeyPress(char& key) override;
    bool WantsKey(std::uint16_t key, TShiftState shift) const override;
    bool WantsChars() const override { return true; }
    // imSelectRow focuses the list and selects the row; imResizeColumn
    // sets a column's width, imFitColumn fits it to its texts and caption;
    // a click on a column's header cell, off its dividers, fires
    // OnColumnClick (and no OnClick).
    void HandleInput(const TInputMessage& message) override;
    // A header divider shows the column-resize cursor.
    TCursor CursorAt(int x, int y) const override;
    void Notification(TComponent* component, TOperation operation) override;
    // At the selected row.
    TPoint PopupPoint() const override;

    TLVSelectItemEvent OnSelectItem;
    TLVColumnClickEvent OnColumnClick;
    TLVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;

private:
    friend class TListItems;
    friend class TListItem;
    friend class TListColumns;
    // A repaint, unless the items are inside BeginUpdate/EndUpdate.
    void Changed();
    void ItemRemoved(TListItem* item);
    // The rows selected beside the selected row go out of the selection.
    void DeselectOthers();
    void RequestScroll(TListItem* item);
    // Selects the row a key moved to and has the view follow it.
    void MoveTo(TListItem* item);
    void CheckOwn(const TListItem* item, const char* what) const;
    void SetImageList(TCustomImageList*& slot, TCustomImageList* images);
    template <class Setting>
    void SetDrawing(Setting& setting, Setting value);

    TListColumns* FColumns;
    TListItems* FItems;
    TListItem* FSelected = nullptr;
    int FAlsoSelected = 0;  // rows whose FAlsoSelected is set
    TListItem* FItemFocused = nullptr;
    TListItem* FScrollRequest = nullptr;
    TCustomImageList* FSmallImages = nullptr;
    TCustomImageList* FLargeImages = nullptr;
    TRowWindow FWindow;
    TTypeAhead FTypeAhead;
    std::optional<TRect> FHeaderRect;
    int FScrollX = 0;
    TViewStyle FViewStyle = vsIcon;
    bool FRowSelect = false;
    bool FGridLines = false;
    bool FFlatScrollBars = false;
    bool FReadOnly = false;
    bool FHideSelection = true;
    bool FMultiSelect = false;
    bool FScrollToLeft = false;
};

class TListView : public TCustomListView {
    RTL_CLASS(TListView, TCustomListView)
public:
    using TCustomListView::TCustomListView;
};
