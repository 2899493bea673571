/*
 * Shows the watches and the log of their changes, both drawn from the watch list handed to the
 * constructor. ShowWatches fills the window once at the start and then runs at idle moments,
 * returning at once unless the list's revision has moved; when it has, it rewrites the watch rows
 * and lets ShowLog bring the log up to date. The commands change the watch list first and then
 * call ShowWatches, so the rows follow without waiting for an idle moment.
 */
#include "windows/WatchesForm.h"

#include "rtl/SysUtils.h"
#include "viewer/ItemsUpdate.h"
#include "windows/ResultListCopy.h"

RTL_PUBLISHED(TWatchesForm) {
    RTL_FIELDS(WatchesLabel, WatchList, LogLabel, LogList, RemoveButton, ClearLogButton, CloseButton, WatchActions,
               RemoveAction, ClearLogAction, CopyAction, CopyAllAction, LogMenu, Copy1, Copyall1);
    RTL_METHODS(RemoveActionExecute, RemoveActionUpdate, ClearLogActionExecute, ClearLogActionUpdate, CopyActionExecute,
                CopyActionUpdate, CopyAllActionExecute, CopyAllActionUpdate, LogListKeyDown);
}

TWatchesForm::TWatchesForm(TComponent* Owner, TCWatchList& Watches) : TForm(Owner), FWatches(Watches) {
    // The resource is read first because ShowWatches already uses the two lists.
    ReadFormResource();
    ShowWatches();
    FIdleListener = AddIdleListener([this] { ShowWatches(); });
}

void TWatchesForm::ShowWatches() {
    if (FWatches.Revision() == FShownRevision) return;
    FShownRevision = FWatches.Revision();
    TListItems* rows = WatchList->GetItems();
    {
        // Rows are removed or added at the end until there is one for each watch: with 5 rows and
        // 3 watches, rows 4 and 3 go. The two line breaks give a new row two empty subitems, which
        // the Put calls below need in place.
        TItemsUpdate<TListItems> update(rows);
        // The rows stay, so the selection does, while only values change.
        while (rows->GetCount() > static_cast<int>(FWatches.Count())) rows->Delete(rows->GetCount() - 1);
        while (rows->GetCount() < static_cast<int>(FWatches.Count())) rows->Add()->GetSubItems()->SetText("\n\n");
        for (std::size_t i = 0; i < FWatches.Count(); ++i) {
            const TWatch& watch = FWatches.Get(i);
            TListItem* row = rows->GetItem(static_cast<int>(i));
            row->SetCaption(watch.Path);
            row->GetSubItems()->Put(0, watch.Property);
            row->GetSubItems()->Put(1, watch.Value);
        }
    }
    ShowLog();
}

// New entries are added at the end; once the log let older ones go, or was
// cleared, it is shown anew.
void TWatchesForm::ShowLog() {
    const auto& log = FWatches.Log();
    TListItems* rows = LogList->GetItems();
    TItemsUpdate<TListItems> update(rows);
    // The number of rows stands for the number of entries already shown, which holds only while
    // the log grows at its end. With 10 rows and 12 entries, entries 10 and 11 are added; once
    // older entries have gone from the front, the rows no longer match and all are made again.
    if (FWatches.Dropped() != FShownDropped || static_cast<std::size_t>(rows->GetCount()) > log.size()) {
        rows->Clear();
        FShownDropped = FWatches.Dropped();
    }
    for (std::size_t i = static_cast<std::size_t>(rows->GetCount()); i < log.size(); ++i) {
        const TWatchChange& change = log[i];
        TListItem* row = rows->Add();
        row->SetCaption(TCWatchList::TimeText(change.Time));
        row->GetSubItems()->Add(change.Path);
        row->GetSubItems()->Add(change.Property);
        row->GetSubItems()->Add(change.Old);
        row->GetSubItems()->Add(change.New);
    }
    LogLabel->SetCaption(
        FWatches.Dropped() == 0
            ? AnsiString("Log:")
            : Format("Log (the last %zu changes; %zu older ones were dropped):", log.size(), FWatches.Dropped()));
}

void TWatchesForm::RemoveActionUpdate(TObject*) { RemoveAction->SetEnabled(WatchList->GetSelected() != nullptr); }

void TWatchesForm::RemoveActionExecute(TObject*) {
    // Row i shows watch i, so the row's index serves as the watch's.
    if (TListItem* row = WatchList->GetSelected()) FWatches.Remove(static_cast<std::size_t>(row->GetIndex()));
    ShowWatches();
}

void TWatchesForm::ClearLogActionUpdate(TObject*) { ClearLogAction->SetEnabled(!FWatches.Log().empty()); }

void TWatchesForm::ClearLogActionExecute(TObject*) {
    FWatches.ClearLog();
    ShowWatches();
}

// Copy works on the log's selected rows, even while the watch list has the focus.
void TWatchesForm::CopyActionUpdate(TObject*) { CopyAction->SetEnabled(CanCopyResults(*this, *LogList)); }

void TWatchesForm::CopyActionExecute(TObject*) { CopyResults(*this, *LogList); }

void TWatchesForm::LogListKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift) {
    ResultListKey(Key, Shift, [this] { CopyActionExecute(this); });
}

void TWatchesForm::CopyAllActionUpdate(TObject*) { CopyAllAction->SetEnabled(CanCopyAllResults(*LogList)); }

void TWatchesForm::CopyAllActionExecute(TObject*) { CopyAllResults(*LogList); }
