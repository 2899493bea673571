/*
 * Compares the viewer's held snapshot with the objects as they are now, in a modal window, and
 * returns the tree node the user chose to go to. ShowForChoice starts an idle work; its slices
 * first take a second snapshot into FNow, then step FComparison over the two, and Finish fills the
 * list. Rows point at entries of FComparison, and RowNode turns such an entry into a node through
 * FNow, so both must outlive the rows' use. Stop abandons the work at either stage.
 */
#include "windows/CompareForm.h"

#include "rtl/SysUtils.h"
#include "viewer/ItemsUpdate.h"
#include "viewer/PropViewMain.h"
#include "viewer/TextPattern.h"
#include "windows/ResultListCopy.h"

RTL_PUBLISHED(TCompareForm) {
    RTL_FIELDS(SummaryLabel, FilterLabel, FilterEdit, DifferenceList, ProgressBar, GoToButton, StopButton, CloseButton,
               StatusBar, CompareActions, GoToAction, StopAction, CopyAction, CopyAllAction, DifferenceMenu, Copy1,
               Copyall1);
    RTL_METHODS(FormKeyDown, FilterEditChange, GoToActionExecute, GoToActionUpdate, StopActionExecute, StopActionUpdate,
                DifferenceListDblClick, DifferenceListKeyDown, CopyActionExecute, CopyActionUpdate,
                CopyAllActionExecute, CopyAllActionUpdate);
}

namespace {

const char* KindText(TDifferenceKind kind) {
    switch (kind) {
    case TDifferenceKind::Gone: return "(object gone)";
    case TDifferenceKind::New: return "(new object)";
    case TDifferenceKind::Changed: break;
    }
    return "";
}

AnsiString Counted(std::size_t count, const char* one, const char* many) {
    return Format("%zu %s", count, count == 1 ? one : many);
}

}  // namespace

TCompareForm::TCompareForm(TPropsView* Viewer) : TForm(Viewer), FViewer(Viewer) { ReadFormResource(); }

TCompareForm::~TCompareForm() = default;

// Returns null when there is no snapshot to compare with, when the window closes without mrOk, or
// when the chosen row has no node in the tree. Results of an earlier showing are dropped first,
// the comparison before the FNow it was built from.
TTreeNode* TCompareForm::ShowForChoice() {
    const TCSnapshot* before = FViewer->Snapshot();
    if (!before) return nullptr;
    FComparison.reset();
    FNow.reset();
    DifferenceList->GetItems()->Clear();
    FTaking = std::make_unique<TCSnapshotTaking>(FViewer->ObjectTree(), [] { return Application->Now(); });
    FIdleWork = AddIdleWork([this](std::int64_t deadline) { return Slice(deadline); });
    ShowProgress(0, FTaking->Total(), "Reading the objects now");
    // A destructor, so that work still running is stopped however the modal loop is left, by a
    // return or by an exception; otherwise the slices would go on with the window closed.
    struct TClosed {
        TCompareForm* Form;
        ~TClosed() {
            if (Form->Running()) Form->Stop("Stopped");
        }
    } closed{this};
    if (ShowModal() != mrOk) return nullptr;
    TListItem* row = DifferenceList->GetSelected();
    return row ? RowNode(row) : nullptr;
}

// One idle turn; true asks for another. When the second snapshot is done, the switch falls out
// into the comparison, which uses what is left of the same deadline.
bool TCompareForm::Slice(std::int64_t deadline) {
    if (FTaking) {
        FTaking->Slice(deadline);
        switch (FTaking->State()) {
        case TCSnapshotTaking::TState::Running:
            ShowProgress(FTaking->Position(), FTaking->Total(), "Reading the objects now");
            return true;
        case TCSnapshotTaking::TState::Done:
            // The snapshot is moved out before FTaking goes; with FTaking null, later slices skip
            // straight to the comparison.
            FNow = FTaking->TakeSnapshot();
            FTaking.reset();
            FComparison = std::make_unique<TCSnapshotComparison>(*FViewer->Snapshot(), *FNow);
            break;
        case TCSnapshotTaking::TState::Dropped:
            Stop(FTaking->DroppedForDestroyedObject() ? "An object shown was destroyed: compare again"
                                                      : "The tree was rebuilt: compare again");
            return false;
        case TCSnapshotTaking::TState::Cancelled: Stop("Stopped"); return false;
        }
    }
    // The comparison asks this predicate when to pause, and answers whether work remains.
    const bool more = FComparison->Step([deadline] { return Application->Now() >= deadline; });
    if (more) {
        // The bar takes whole numbers, so the fraction is scaled: 0.25 shows as 250 of 1000.
        ShowProgress(static_cast<int>(FComparison->Progress() * 1000), 1000, "Comparing");
        return true;
    }
    Finish();
    return false;
}

void TCompareForm::ShowProgress(int position, int total, const char* what) {
    ProgressBar->SetMax(total);
    ProgressBar->SetPosition(position);
    ProgressBar->SetVisible(true);
    StatusBar->SetSimpleText(Format("%s: %d of %d (Esc stops)", what, position, total));
}

// Keeps FComparison and FNow: the filter rebuilds the rows from the first, and RowNode needs the
// second.
void TCompareForm::Finish() {
    FIdleWork.Reset();
    ProgressBar->SetVisible(false);
    StatusBar->SetSimpleText(Format("Compared %zu objects with %zu of the snapshot", FNow->Objects().size(),
                                    FViewer->Snapshot()->Objects().size()));
    ShowDifferences();
}

// Has no rows to clear while work runs, as ShowDifferences adds them only from a finished
// comparison.
void TCompareForm::Stop(const AnsiString& status) {
    FIdleWork.Reset();
    FTaking.reset();
    FComparison.reset();
    ProgressBar->SetVisible(false);
    StatusBar->SetSimpleText(status);
    SummaryLabel->SetCaption("");
}

// Zero takes the plural: "Changed: 2 properties in 1 object; gone: 0 objects; new: 1 object". The
// counts cover the whole comparison, whatever the filter hides.
AnsiString TCompareForm::Summary() const {
    const TCSnapshotComparison& c = *FComparison;
    if (c.Differences().empty()) return "No differences";
    return "Changed: " + Counted(c.ChangedProperties(), "property", "properties") + " in " +
           Counted(c.ChangedObjects(), "object", "objects") +
           "; gone: " + Counted(c.GoneObjects(), "object", "objects") +
           "; new: " + Counted(c.NewObjects(), "object", "objects");
}

void TCompareForm::ShowDifferences() {
    TListItems* rows = DifferenceList->GetItems();
    TItemsUpdate<TListItems> update(rows);
    rows->Clear();
    // A filter typed while work still runs ends here with an empty list; Finish calls again and
    // reads the filter then.
    if (!FComparison || !FComparison->Done()) return;
    SummaryLabel->SetCaption(Summary());
    const AnsiString filter = FilterEdit->GetText().Trim();
    // An empty filter gives a pattern without pieces, which matches every row. "Cap*on" becomes
    // the pieces "cap" and "on", in that order, and so finds "Caption".
    const TCTextPattern pattern(filter.IsEmpty() ? AnsiString() : "*" + filter + "*", false);
    const auto& differences = FComparison->Differences();
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const TDifferenceTexts texts = FComparison->Texts(differences[i]);
        // The whole filter must match within the path or within the property; it cannot begin in
        // one and end in the other.
        if (!pattern.Matches(texts.Path) && !pattern.Matches(texts.Property)) continue;
        TListItem* row = rows->Add();
        // The object's own caption first, where a cell cut short still shows it.
        row->SetCaption(texts.Caption);
        const bool changed = differences[i].Kind == TDifferenceKind::Changed;
        row->GetSubItems()->Add(changed ? AnsiString(texts.Property) : AnsiString(KindText(differences[i].Kind)));
        row->GetSubItems()->Add(texts.Old);
        row->GetSubItems()->Add(texts.New);
        row->GetSubItems()->Add(texts.Path);
        // Points into the comparison's own list, so a row's data may be read only while
        // FComparison lives. The const cast away here is put back in RowNode.
        row->SetData(const_cast<TSnapshotDifference*>(&differences[i]));
    }
}

// A gone object has no counterpart now, hence no node. For others the path recorded in FNow is
// looked up in the present tree.
TTreeNode* TCompareForm::RowNode(const TListItem* row) const {
    const auto* difference = static_cast<const TSnapshotDifference*>(row->GetData());
    if (!difference || difference->Kind == TDifferenceKind::Gone || !FNow) return nullptr;
    return NodeAtSnapshotPath(FViewer->ObjectTree().Nodes(), FNow->PathOf(difference->NowObject));
}

void TCompareForm::FilterEditChange(TObject*) { ShowDifferences(); }

void TCompareForm::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    // Escape is used up only while work runs; at other times the key passes on untouched.
    if (Key != VK_ESCAPE || !Running()) return;
    Key = 0;
    Stop("Stopped");
}

void TCompareForm::GoToActionUpdate(TObject*) {
    TListItem* row = DifferenceList->GetSelected();
    GoToAction->SetEnabled(row && RowNode(row));
}

void TCompareForm::GoToActionExecute(TObject*) {
    // Tests the row again because double click and the list's keys call this directly, past the
    // action's enabled state.
    if (TListItem* row = DifferenceList->GetSelected(); row && RowNode(row)) SetModalResult(mrOk);
}

void TCompareForm::StopActionUpdate(TObject*) { StopAction->SetEnabled(Running()); }

void TCompareForm::StopActionExecute(TObject*) { Stop("Stopped"); }

void TCompareForm::DifferenceListDblClick(TObject*) { GoToActionExecute(this); }

void TCompareForm::DifferenceListKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift) {
    ResultListKey(
        Key, Shift, [this] { CopyActionExecute(this); }, [this] { GoToActionExecute(this); });
}

void TCompareForm::CopyActionUpdate(TObject*) { CopyAction->SetEnabled(CanCopyResults(*this, *DifferenceList)); }

void TCompareForm::CopyActionExecute(TObject*) { CopyResults(*this, *DifferenceList); }

void TCompareForm::CopyAllActionUpdate(TObject*) { CopyAllAction->SetEnabled(CanCopyAllResults(*DifferenceList)); }

void TCompareForm::CopyAllActionExecute(TObject*) { CopyAllResults(*DifferenceList); }
