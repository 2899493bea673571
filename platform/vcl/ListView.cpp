// The list view: report columns, rows, the single selection, custom draw and input.
#include "vcl/ListView.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "rtl/SysUtils.h"
#include "rtl/TextSort.h"
#include "vcl/Forms.h"
#include "vcl/ReportLayout.h"

// ---------------------------------------------------------------------------
// Columns

RTL_PUBLISHED(TListColumn) {
    p.Property("Alignment", &TListColumn::GetAlignment, &TListColumn::SetAlignment).Default(taLeftJustify);
    p.Property("Caption", &TListColumn::GetCaption, &TListColumn::SetCaption);
    p.Property("CutStart", &TListColumn::GetCutStart, &TListColumn::SetCutStart).Default(false);
    p.Property("Tag", &TListColumn::GetTag, &TListColumn::SetTag).Default(0);
    p.Property("Width", &TListColumn::GetWidth, &TListColumn::SetWidth).Default(50);
}

TListColumn::TListColumn(TCollection* collection) : TCollectionItem(collection) {}

void TListColumn::Changed() {
    // The cast gives null when the column is in no collection, or in one that isn't a
    // TListColumns; the change is then stored without telling a view.
    if (auto* columns = dynamic_cast<TListColumns*>(GetCollection())) columns->Changed();
}

void TListColumn::SetCaption(const AnsiString& caption) {
    FCaption = caption;
    Changed();
}

void TListColumn::SetWidth(int width) {
    // A negative width raises before the field is touched, so the old width stays. A width above
    // MaxWidth is not an error and is cut to MaxWidth.
    if (width < 0) throw EInvalidOperation(Format("Invalid column width %d: it must not be negative", width));
    FWidth = std::min(width, MaxWidth);
    Changed();
}

void TListColumn::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    Changed();
}

void TListColumn::SetCutStart(bool cutStart) {
    FCutStart = cutStart;
    Changed();
}

void TListColumn::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TListColumn*>(source);
    // A null source also ends up here, since the cast of null is null, and the base class decides
    // what to do with it.
    if (!other) return TCollectionItem::Assign(source);
    // The fields are copied directly rather than through the setters, so the view hears of one
    // change instead of one for each setting.
    FCaption = other->FCaption;
    FWidth = other->FWidth;
    FTag = other->FTag;
    FAlignment = other->FAlignment;
    FCutStart = other->FCutStart;
    Changed();
}

RTL_PUBLISHED(TListColumns) {}

TListColumns::TListColumns(TCustomListView* owner) : TCollection(TListColumn::StaticClass()), FOwner(owner) {}

TListColumn* TListColumns::Add() { return static_cast<TListColumn*>(TCollection::Add()); }

TListColumn* TListColumns::GetItem(int index) const { return static_cast<TListColumn*>(TCollection::GetItem(index)); }

void TListColumns::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TListColumns*>(source);
    if (!other) return TCollection::Assign(source);
    // Without this check, assigning the collection to itself would clear the very columns the loop
    // is about to copy.
    if (other == this) return;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) Add()->Assign(other->GetItem(i));
}

void TListColumns::Changed() { FOwner->Changed(); }

// ---------------------------------------------------------------------------
// Items

RTL_PUBLISHED(TListItem) {}

TListItem::TListItem(int index) : FIndex(index) {
    // Edits to the sub-items take the same path as a new caption. The lambda holds this item's
    // address, so an item must stay where it was created.
    FSubItems.OnChange = [this] { Changed(); };
}

TListItem::~TListItem() {
    // An item deleted on its own takes itself out of the list here. The owner is null when the
    // item never got into the list or when Discard has already detached it.
    if (FOwner) FOwner->Remove(this);
}

void TListItem::Changed() {
    if (FOwner) FOwner->FOwner->Changed();
}

void TListItem::SetCaption(const AnsiString& caption) {
    FCaption = caption;
    Changed();
}

void TListItem::SetImageIndex(int index) {
    FImageIndex = index;
    Changed();
}

// A row counts as selected in one of two ways: it is the view's selected row, or it carries the
// flag for the further rows of a multiple selection. The view keeps the two apart, so the selected
// row itself has no flag.
bool TListItem::GetSelected() const { return FAlsoSelected || GetListView()->GetSelected() == this; }

void TListItem::SetSelected(bool selected) {
    TCustomListView* list = GetListView();
    // This goes through the view's single selection, which drops the further rows first; it does
    // not add the row to a multiple selection.
    if (selected) return list->SetSelected(this);
    if (FAlsoSelected) {
        // The flag and the view's count must change together, because DeselectOthers trusts a
        // count of 0 and then skips the rows. OnSelectItem is not called for such a row.
        FAlsoSelected = false;
        --list->FAlsoSelected;
        return list->Changed();
    }
    if (list->GetSelected() == this) list->SetSelected(nullptr);
}

void TListItem::MakeVisible() { GetListView()->RequestScroll(this); }

// The destructor unlinks the row from the list, so the caller must not use the item after this
// call.
void TListItem::Delete() { delete this; }

// Valid only while the item is in a list, as the owner is followed without a check.
TCustomListView* TListItem::GetListView() const { return FOwner->FOwner; }

RTL_PUBLISHED(TListItems) {}

TListItems::TListItems(TCustomListView* owner) : FOwner(owner) {}

TListItems::~TListItems() { Clear(); }

TListItem* TListItems::Add() {
    // Owned by the list only once it is in it, so a failed push_back just frees it.
    std::unique_ptr<TListItem> item(new TListItem(GetCount()));
    FItems.push_back(item.get());
    item->FOwner = this;
    FOwner->Changed();
    return item.release();
}

TListItem* TListItems::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[static_cast<std::size_t>(index)];
}

// A bad index raises in GetItem before anything is deleted. The list itself is updated by the
// item's destructor through Remove.
void TListItems::Delete(int index) { delete GetItem(index); }

// Cuts the ties to a row that is about to go, while the row can still be read: the input queue
// forgets it, its owner is cleared so that its destructor won't call Remove, and the view drops
// its own pointers to it.
void TListItems::Discard(TListItem* item) {
    InputQueue().Forget(item);
    item->FOwner = nullptr;
    FOwner->ItemRemoved(item);
}

// Called by the item's destructor.
void TListItems::Remove(TListItem* item) {
    auto at = static_cast<std::size_t>(item->FIndex);
    FItems.erase(FItems.begin() + item->FIndex);
    // The rows behind the gap move up one place and must be renumbered, since FIndex is used as
    // the position without a search. Removing row 1 of four turns rows 2 and 3 into 1 and 2.
    for (std::size_t i = at; i < FItems.size(); ++i) FItems[i]->FIndex = static_cast<int>(i);
    Discard(item);
    // HandleInput compares this counter before and after a focus change to learn whether a row
    // pointer it holds may have died.
    ++FRemovals;
    FOwner->Changed();
}

void TListItems::Clear() {
    if (FItems.empty()) return;
    for (TListItem* item : FItems) {
        // Detaching first keeps the destructor from calling Remove, which would erase from the
        // vector this loop is walking.
        Discard(item);
        delete item;
    }
    // A fresh vector replaces the stale pointers and also gives back the storage, which clear()
    // need not do.
    FItems = std::vector<TListItem*>();
    ++FRemovals;
    FOwner->Changed();
}

void TListItems::EndUpdate() {
    if (FUpdateCount == 0) throw EInvalidOperation("EndUpdate without BeginUpdate");
    // Only the outermost EndUpdate repaints. After two BeginUpdate calls the first EndUpdate goes
    // from 2 to 1 and does nothing, the second reaches 0 and makes up for the repaints that
    // Changed held back.
    if (--FUpdateCount == 0) FOwner->Invalidate();
}

// ---------------------------------------------------------------------------
// The view

RTL_PUBLISHED(TCustomListView) {}

TCustomListView::TCustomListView(TComponent* owner)
    : TCustomControl(owner), FColumns(new TListColumns(this)), FItems(new TListItems(this)) {
    SetTabStop(true);
}

// The columns go first: clearing them asks the items whether they are updating.
TCustomListView::~TCustomListView() {
    delete FColumns;
    // FItems is null before the rows are destroyed, so the Changed call made while they are
    // cleared doesn't ask a half-destroyed list whether it is updating.
    delete std::exchange(FItems, nullptr);
}

void TCustomListView::Changed() {
    // FItems can be null while the view is being destroyed, hence the test before it is used.
    // During an update the repaint is left to EndUpdate.
    if (!FItems || !FItems->IsUpdating()) Invalidate();
}

// Shared by the settings that only affect drawing: storing the value already held causes no
// repaint.
template <class Setting>
void TCustomListView::SetDrawing(Setting& setting, Setting value) {
    if (setting == value) return;
    setting = value;
    Changed();
}

void TCustomListView::SetViewStyle(TViewStyle style) { SetDrawing(FViewStyle, style); }
void TCustomListView::SetRowSelect(bool rowSelect) { SetDrawing(FRowSelect, rowSelect); }
void TCustomListView::SetGridLines(bool gridLines) { SetDrawing(FGridLines, gridLines); }
void TCustomListView::SetFlatScrollBars(bool flat) { SetDrawing(FFlatScrollBars, flat); }
void TCustomListView::SetHideSelection(bool hide) { SetDrawing(FHideSelection, hide); }

void TCustomListView::SetMultiSelect(bool multiSelect) {
    FMultiSelect = multiSelect;
    // Leaving multiple selection drops the further rows but keeps the selected row.
    if (!multiSelect) DeselectOthers();
}

void TCustomListView::SelectAll() {
    if (!FMultiSelect || FItems->GetCount() == 0) return;
    // The first row becomes the selected row, as a selection does; its
    // handler may have deleted rows.
    if (!FSelected) SetSelected(FItems->GetItem(0));
    // The selected row is left unflagged, and rows flagged before are not counted twice. With five
    // rows and row 0 selected, the count ends at 4. OnSelectItem is not called for the rows
    // flagged here.
    for (int i = 0; i < FItems->GetCount(); ++i)
        if (TListItem* item = FItems->GetItem(i); item != FSelected && !item->FAlsoSelected) {
            item->FAlsoSelected = true;
            ++FAlsoSelected;
        }
    Changed();
}

void TCustomListView::DeselectOthers() {
    // Relies on the count matching the flags, which saves a walk over the rows on each ordinary
    // selection.
    if (FAlsoSelected == 0) return;
    for (int i = 0; i < FItems->GetCount(); ++i) FItems->GetItem(i)->FAlsoSelected = false;
    FAlsoSelected = 0;
    Changed();
}

// One image list may serve both sizes; it stays watched while either slot holds it.
void TCustomListView::SetImageList(TCustomImageList*& slot, TCustomImageList* images) {
    if (images == slot) return;
    // The slot gets its new value first, so the next test sees whether the other slot still holds
    // the old list.
    TCustomImageList* old = std::exchange(slot, images);
    if (old && old != FSmallImages && old != FLargeImages) RemoveFreeNotification(old);
    if (images) FreeNotification(images);
    Changed();
}

void TCustomListView::SetSmallImages(TCustomImageList* images) { SetImageList(FSmallImages, images); }
void TCustomListView::SetLargeImages(TCustomImageList* images) { SetImageList(FLargeImages, images); }

void TCustomListView::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != opRemove) return;
    // Both slots are tested, without an else, because the same image list may be in both.
    if (component == FSmallImages) FSmallImages = nullptr;
    if (component == FLargeImages) FLargeImages = nullptr;
}

void TCustomListView::CheckOwn(const TListItem* item, const char* what) const {
    // Null passes, since callers use it to clear the selection or the focus.
    if (item && item->GetOwner() != FItems) throw EInvalidOperation(Format("The %s is not a row of this list", what));
}

void TCustomListView::SetSelected(TListItem* item) {
    CheckOwn(item, "row to select");
    // This comes before the test for the same row, so selecting the row that is already selected
    // after SelectAll still reduces the selection to that one row.
    DeselectOthers();
    if (item == FSelected) return;
    TListItem* old = std::exchange(FSelected, item);
    // Clearing the selection with null leaves the focused row as it is, so the keyboard can go on
    // from there.
    if (item) FItemFocused = item;
    Changed();
    // The new selection is already in place when the handler hears that the old row lost it.
    if (old) OnSelectItem(this, old, false);
    // The handler may have moved the selection or deleted the row.
    if (item && FSelected == item) OnSelectItem(this, item, true);
}

void TCustomListView::SetItemFocused(TListItem* item) {
    CheckOwn(item, "row to focus");
    FItemFocused = item;
    Changed();
}

// Called while the row still exists, from Discard. Afterwards no pointer or count in the view
// refers to it; OnSelectItem is not called for a selection lost this way.
void TCustomListView::ItemRemoved(TListItem* item) {
    if (FSelected == item) FSelected = nullptr;
    if (item->FAlsoSelected) --FAlsoSelected;
    item->FAlsoSelected = false;
    if (FItemFocused == item) FItemFocused = nullptr;
    if (FScrollRequest == item) FScrollRequest = nullptr;
}

void TCustomListView::RequestScroll(TListItem* item) {
    // Only the latest request is kept, and TakeScrollRequest hands it out once and clears it.
    FScrollRequest = item;
    Changed();
}

TListItem* TCustomListView::TakeScrollRequest() { return std::exchange(FScrollRequest, nullptr); }

void TCustomListView::ScrollToLeft() {
    FScrollToLeft = true;
    Changed();
}

void TCustomListView::SortByColumn(int index, bool descending) {
    // The result isn't used; the call is there to reject an index that has no column before any
    // row is moved.
    FColumns->GetItem(index);
    // The sort reads each text where it stays: a sub-item comes as a copy.
    struct TKeyed {
        AnsiString Text;
        TListItem* Row;
    };
    std::vector<TListItem*>& rows = FItems->FItems;
    std::vector<TKeyed> keyed;
    keyed.reserve(rows.size());
    for (TListItem* row : rows) {
        const TStrings& subItems = *row->GetSubItems();
        // Column 0 is the caption and column n is sub-item n - 1. For a row with two sub-items,
        // index 2 reads subItems[1] and index 3 gives an empty text.
        keyed.push_back({index == 0                     ? row->GetCaption()
                         : index <= subItems.GetCount() ? subItems[index - 1]
                                                        : AnsiString(),
                         row});
    }
    StableSortByText(keyed.begin(), keyed.end(), [](const TKeyed& k) -> std::string_view { return k.Text; });
    // The ascending order is turned round as a whole, rows with equal texts included: if a1 and a2
    // compare equal, ascending a1, a2, b becomes b, a2, a1.
    if (descending) std::reverse(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The same items are put back in a new order, so the selection, focus and scroll pointers
        // stay with their rows. FIndex has to follow, because Remove erases at that position.
        rows[i] = keyed[i].Row;
        rows[i]->FIndex = static_cast<int>(i);
    }
    Changed();
}

void TCustomListView::SetPageSize(int rows) { FWindow.Rows = std::max(rows, 1); }

void TCustomListView::SetTopRow(int row) { FWindow.Top = std::max(row, 0); }

int TCustomListView::GetHeaderHeight() const {
    // Only the line height is wanted, so an empty text is enough to measure. The other view styles
    // have no header.
    return FViewStyle == vsReport ? MeasureText(*GetFont(), "").cy + ReportLayout::HeaderPadding : 0;
}

TRect TCustomListView::GetHeaderRect() const {
    // A header rectangle that has been set wins; otherwise the header is a strip along the top, as
    // wide as the client area.
    return FHeaderRect ? *FHeaderRect : TRect{0, 0, GetClientWidth(), GetHeaderHeight()};
}

int TCustomListView::ColumnDividerAt(int x, int y) const {
    const TRect header = GetHeaderRect();
    if (FViewStyle != vsReport || y < header.Top || y >= header.Bottom) return -1;
    // The strip reaches a little past the header's right end, so a divider lying exactly on that
    // end can be caught from both sides.
    if (x < header.Left || x >= header.Right + ReportLayout::DividerReach) return -1;
    int right = header.Left - FScrollX;
    int found = -1;
    for (int i = 0; i < FColumns->GetCount(); ++i) {
        right += FColumns->GetItem(i)->GetWidth();
        // The search goes on after a hit, so the last match wins. With widths 50, 0 and 80, no
        // scrolling and a reach below 80, x = 50 from the header's left gives column 1, not 0: a
        // column of no width can be pulled open again.
        if (right - ReportLayout::DividerReach <= x && x <= right + ReportLayout::DividerReach) found = i;
    }
    return found;
}

int TCustomListView::ColumnAt(int x, int y) const {
    const TRect header = GetHeaderRect();
    if (FViewStyle != vsReport || y < header.Top || y >= header.Bottom || x < header.Left || x >= header.Right)
        return -1;
    int right = header.Left - FScrollX;
    for (int i = 0; i < FColumns->GetCount(); ++i) {
        right += FColumns->GetItem(i)->GetWidth();
        // A right edge belongs to the next column: with widths 50 and 80, unscrolled, x = 49 is in
        // column 0 and x = 50 in column 1. Right of the last column the answer is -1.
        if (x < right) return i;
    }
    return -1;
}

int TCustomListView::FitColumnWidth(int index, bool withCaption) const {
    const TListColumn* column = FColumns->GetItem(index);
    const TFont& font = *GetFont();
    int width = withCaption ? ReportLayout::CaptionWidthFor(MeasureText(font, column->GetCaption()).cx) : 0;
    const int imageWidth = FSmallImages ? FSmallImages->GetWidth() : 0;
    for (int row = 0; row < FItems->GetCount(); ++row) {
        TListItem* item = FItems->GetItem(row);
        const TStrings& subItems = *item->GetSubItems();
        // A row with too few sub-items has no cell in this column and doesn't affect the width.
        // Column 0 is never skipped.
        if (index > subItems.GetCount()) continue;
        const AnsiString& text = index == 0 ? item->GetCaption() : subItems[index - 1];
        width = std::max(width, ReportLayout::CellWidthFor(index, imageWidth, MeasureText(font, text).cx));
    }
    return width;
}

TCursor TCustomListView::CursorAt(int x, int y) const {
    return ColumnDividerAt(x, y) >= 0 ? crHSplit : TCustomControl::CursorAt(x, y);
}

TCustomDrawResult TCustomListView::PaintItem(TListItem* item) {
    if (!item) throw EInvalidOperation("No row to paint");
    CheckOwn(item, "row to paint");
    bool selected = item->GetSelected();
    // The canvas is set up afresh for each row, so colours a handler left for the previous row
    // don't carry over. The handler then changes it, and ReadRowCanvas collects the result.
    PrepareRowCanvas(GetCanvas(), GetFont(), GetColor(), selected);
    TCustomDrawState state;
    if (selected) state << cdsSelected;
    // The focused row is reported as such only while the view itself has the keyboard focus.
    if (item == FItemFocused && Focused()) state << cdsFocused;
    bool defaultDraw = true;
    OnAdvancedCustomDrawItem(this, item, state, cdPrePaint, defaultDraw);
    return ReadRowCanvas(GetCanvas(), true, defaultDraw);
}

namespace {
// The whole shift state is compared, so Ctrl+Shift+A doesn't count.
bool IsSelectAllKey(std::uint16_t key, TShiftState shift) { return key == 'A' && shift == TShiftState{ssCtrl}; }
}  // namespace

bool TCustomListView::WantsKey(std::uint16_t key, TShiftState shift) const {
    return (!shift.Contains(ssAlt) && IsRowKey(key)) || (FMultiSelect && IsSelectAllKey(key, shift));
}

void TCustomListView::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (!WantsKey(key, shift)) return TCustomControl::KeyDown(key, shift);
    // The key is cleared to mark it as handled, even when the list turns out to be empty; the copy
    // is used from here on.
    std::uint16_t pressed = std::exchange(key, 0);
    if (IsSelectAllKey(pressed, shift)) return SelectAll();
    int count = FItems->GetCount();
    if (count == 0) return;
    TListItem* from = FItemFocused ? FItemFocused : FSelected;
    // Movement starts from the focused row, or else the selected one. With neither, whatever row
    // key was pressed goes to row 0.
    MoveTo(FItems->GetItem(from ? RowAfterKey(pressed, from->GetIndex(), count, FWindow) : 0));
}

void TCustomListView::MoveTo(TListItem* item) {
    FWindow.Follow(item->GetIndex());
    RequestScroll(item);
    // This comes last because its handlers may delete the row. If they do, ItemRemoved also
    // withdraws the scroll request made above.
    SetSelected(item);
}

void TCustomListView::KeyPress(char& key) {
    // The cast matters where char is signed: byte 0xE9 would be -23 and be taken for a control
    // character instead of being typed.
    if (static_cast<unsigned char>(key) < ' ') return TCustomControl::KeyPress(key);
    const TListItem* from = FItemFocused ? FItemFocused : FSelected;
    // A start of -1 stands for no current row, and a negative result leaves the selection alone.
    const int row = FTypeAhead.Type(key, Application->Now(), from ? from->GetIndex() : -1, FItems->GetCount(),
                                    [this](int r) -> std::string_view { return FItems->GetItem(r)->GetCaption(); });
    if (row >= 0) MoveTo(FItems->GetItem(row));
}

TPoint TCustomListView::PopupPoint() const { return RowPopupPoint(*this, FSelected); }

void TCustomListView::HandleInput(const TInputMessage& message) {
    const bool sizing = message.Kind == TInputMessage::imResizeColumn || message.Kind == TInputMessage::imFitColumn;
    if (sizing) {
        // The columns may have changed since the message was posted.
        if (message.X < 0 || message.X >= FColumns->GetCount()) return;
        const bool fit = message.Kind == TInputMessage::imFitColumn;
        // For these messages X is the column index and Y the new width. A drag past the column's
        // left edge gives a negative Y, which is raised to 0 because SetWidth refuses negative
        // widths.
        FColumns->GetItem(message.X)->SetWidth(fit ? FitColumnWidth(message.X, true) : std::max(message.Y, 0));
        return;
    }
    // A click within reach of a divider isn't a click on the column; it falls through to the base
    // class.
    if (message.Kind == TInputMessage::imClick && ColumnDividerAt(message.X, message.Y) < 0)
        if (const int column = ColumnAt(message.X, message.Y); column >= 0)
            return OnColumnClick(this, FColumns->GetItem(column));
    if (message.Kind != TInputMessage::imSelectRow || !message.Item) return TCustomControl::HandleInput(message);
    auto* item = dynamic_cast<TListItem*>(message.Item);
    if (!item) throw EInvalidOperation("The item of a list message is not a list row");
    CheckOwn(item, "row of the message");
    // Focusing runs other controls' OnExit and OnEnter, which may delete rows.
    std::uint64_t removals = FItems->FRemovals;
    if (CanFocus() && !Focused()) SetFocus();
    // If any row was removed meanwhile, the item may be freed and can't even be looked at, so the
    // selection is dropped. The counter is compared instead of the row count, which would look
    // unchanged after one row was removed and another added.
    if (FItems->FRemovals == removals) SetSelected(item);
}

// ---------------------------------------------------------------------------

RTL_PUBLISHED(TListView) {
    p.Property("Columns", &TListView::GetColumns, &TListView::SetColumns);
    p.Property("FlatScrollBars", &TListView::GetFlatScrollBars, &TListView::SetFlatScrollBars).Default(false);
    p.Property("GridLines", &TListView::GetGridLines, &TListView::SetGridLines).Default(false);
    p.Property("HideSelection", &TListView::GetHideSelection, &TListView::SetHideSelection).Default(true);
    // Registered with a getter only: the view owns its row list, and it can't be replaced.
    p.Property("Items", &TListView::GetItems);
    p.Property("LargeImages", &TListView::GetLargeImages, &TListView::SetLargeImages);
    p.Property("MultiSelect", &TListView::GetMultiSelect, &TListView::SetMultiSelect).Default(false);
    p.Property("ReadOnly", &TListView::GetReadOnly, &TListView::SetReadOnly).Default(false);
    p.Property("RowSelect", &TListView::GetRowSelect, &TListView::SetRowSelect).Default(false);
    p.Property("SmallImages", &TListView::GetSmallImages, &TListView::SetSmallImages);
    // The default is true to agree with the constructor, which turns TabStop on.
    p.Property("TabStop", &TListView::GetTabStop, &TListView::SetTabStop).Default(true);
    p.Property("ViewStyle", &TListView::GetViewStyle, &TListView::SetViewStyle).Default(vsIcon);
    p.Property("OnAdvancedCustomDrawItem", &TListView::OnAdvancedCustomDrawItem, &TListView::OnAdvancedCustomDrawItem);
    p.Property("OnColumnClick", &TListView::OnColumnClick, &TListView::OnColumnClick);
    p.Property("OnSelectItem", &TListView::OnSelectItem, &TListView::OnSelectItem);
}
