#include "windows/FindForm.h"

#include "rtl/SysUtils.h"
#include "viewer/ItemsUpdate.h"
#include "viewer/PropViewMain.h"
#include "windows/ResultListCopy.h"

RTL_PUBLISHED(TFindForm) {
    RTL_FIELDS(QueryLabel, QueryEdit, LookInLabel, NamesCheckBox, ClassNamesCheckBox, PropertyNamesCheckBox,
               PropertyValuesCheckBox, MatchCaseCheckBox, ResultList, ProgressBar, FindButton, GoToButton, StopButton,
               CloseButton, StatusBar, FindActions, GoToAction, StopAction, CopyAction, CopyAllAction, ResultMenu,
               Copy1, Copyall1);
    RTL_METHODS(FormKeyDown, FindButtonClick, GoToActionExecute, GoToActionUpdate, StopActionExecute, StopActionUpdate,
                ResultListDblClick, ResultListKeyDown, CopyActionExecute, CopyActionUpdate, CopyAllActionExecute,
                CopyAllActionUpdate, ResultListColumnClick);
}
TFindForm::TFindForm(TPropsView* Viewer)
    : TForm(Viewer),
      FViewer(Viewer),
      FSearch(
          Viewer->ObjectTree(), [] { return Application->Now(); }, [this] { ResultsDropped(); }) {
    ReadFormResource();
    // Results that point into a tree the viewer has let go are dropped at
    // the next idle moment, shown or not; every command that reads a
    // result's node asks first.
    FIdleListener = AddIdleListener([this] { FSearch.DropIfStale(); });
}

TFindForm::~TFindForm() = default;

TSearchHit TFindForm::ShowForChoice() {
    FSearch.DropIfStale();
    struct TClosed {
        TFindForm* Form;
        ~TClosed() {
            Form->FSearch.Stop();
            Form->StopSlicing();
            Form->ShowSearch();
        }
    } closed{this};
    const TModalResult result = ShowModal();
    // Centred over the viewer the first time; from then on where it was left.
    SetPosition(poDesigned);
    if (result != mrOk) return {};
    FSearch.DropIfStale();
    TListItem* row = ResultList->GetSelected();
    return row ? HitOf(*row) : TSearchHit();
}

TSearchHit TFindForm::HitOf(TListItem& row) const {
    TTreeNode* node = TCObjectTree::RowNode(&row);
    const AnsiString& match = row.GetSubItems()->Get(0);
    for (const TSearchHit& hit : FSearch.Hits())
        if (hit.Node == node && hit.Match == match) return hit;
    return {};
}

void TFindForm::FindButtonClick(TObject*) {
    if (QueryEdit->GetText().IsEmpty()) return StatusBar->SetSimpleText("Type what to find");
    if (!NamesCheckBox->GetChecked() && !ClassNamesCheckBox->GetChecked() && !PropertyNamesCheckBox->GetChecked() &&
        !PropertyValuesCheckBox->GetChecked())
        return StatusBar->SetSimpleText("Check where to look: names, class names, property names or values");
    TSearchQuery query;
    query.Text = QueryEdit->GetText();
    query.Names = NamesCheckBox->GetChecked();
    query.ClassNames = ClassNamesCheckBox->GetChecked();
    query.PropertyNames = PropertyNamesCheckBox->GetChecked();
    query.PropertyValues = PropertyValuesCheckBox->GetChecked();
    query.MatchCase = MatchCaseCheckBox->GetChecked();
    query.Kinds = FViewer->GetKindFilter();
    // An empty subject marks a plain query; otherwise StatusText would still put the "References
    // to" prefix of an earlier listing before it.
    FSubject = AnsiString();
    FSearch.Find(query);
    Continue();
}

// The query of an earlier Find has nothing to do with these results.
void TFindForm::ListReferences(TObject* object, const AnsiString& what) {
    QueryEdit->SetText(AnsiString());
    FSubject = what;
    FSearch.FindReferences(object);
    Continue();
}

// Each new result set comes in the tree's order, from its first column.
void TFindForm::Continue() {
    FShownHits = 0;
    FSortColumn = -1;
    ResultList->GetItems()->Clear();
    ResultList->ScrollToLeft();
    ShowSearch();
    if (FSearch.Running() && !FIdleWork)
        FIdleWork = AddIdleWork([this](std::int64_t deadline) { return SearchSlice(deadline); });
}

void TFindForm::StopSlicing() { FIdleWork.Reset(); }

bool TFindForm::SearchSlice(std::int64_t deadline) {
    bool more = FSearch.Slice(deadline);
    ShowSearch();
    if (!more) StopSlicing();
    return more;
}

// However the hits went (the tree let go, the object whose references were
// listed destroyed, the search running or done, the window shown or not),
// their rows go with them and the status line says why.
void TFindForm::ResultsDropped() {
    StopSlicing();
    ShowSearch();
}

void TFindForm::ShowSearch() {
    const std::vector<TSearchHit>& hits = FSearch.Hits();
    TListItems* rows = ResultList->GetItems();
    if (static_cast<int>(hits.size()) < FShownHits) {
        rows->Clear();
        FShownHits = 0;
    }
    if (FShownHits < static_cast<int>(hits.size())) {
        TItemsUpdate<TListItems> update(rows);
        for (; FShownHits < static_cast<int>(hits.size()); ++FShownHits) {
            const TSearchHit& hit = hits[static_cast<std::size_t>(FShownHits)];
            // The node's own caption first, where rows differ; its path,
            // whose end tells nodes of one caption apart, last.
            TListItem* row = rows->Add();
            row->SetCaption(hit.Node->GetText());
            row->GetSubItems()->Add(hit.Match);
            row->GetSubItems()->Add(TCObjectTree::NodePath(hit.Node));
            row->SetData(hit.Node);
        }
        // Rows that come while the results are sorted go where the sort puts them.
        if (FSortColumn >= 0) ResultList->SortByColumn(FSortColumn, FSortDescending);
    }
    ProgressBar->SetVisible(FSearch.Running());
    ProgressBar->SetMax(FSearch.Total());
    ProgressBar->SetPosition(FSearch.Position());
    StatusBar->SetSimpleText(StatusText());
}

AnsiString TFindForm::StatusText() const {
    const int found = static_cast<int>(FSearch.Hits().size());
    const AnsiString subject = FSubject.IsEmpty() ? AnsiString() : "References to " + FSubject + ": ";
    switch (FSearch.State()) {
    case TCObjectSearch::TState::Idle: return AnsiString();
    case TCObjectSearch::TState::Running:
        return subject + Format("Searching: %d of %d nodes, %d found", FSearch.Position(), FSearch.Total(), found);
    case TCObjectSearch::TState::Stopped:
        return subject + Format("Stopped at %d of %d nodes: %d found", FSearch.Position(), FSearch.Total(), found);
    case TCObjectSearch::TState::Dropped:
        // The subject is left out here, since the results it described no longer exist.
        return FSearch.DroppedForDestroyedObject() ? "An object shown was destroyed: the results were dropped"
                                                   : "The tree was rebuilt: the results were dropped";
    case TCObjectSearch::TState::Done: break;
    }
    if (FSearch.ReachedMaxHits()) return subject + Format("%d found, the most listed: narrow the search", found);
    return subject + (found ? Format("%d found", found) : AnsiString("Nothing found"));
}

// Esc stops a running search; once none runs it closes the window.
void TFindForm::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key != VK_ESCAPE || !FSearch.Running()) return;
    // Clearing the key keeps the same press from closing the window as well.
    Key = 0;
    StopActionExecute(this);
}

void TFindForm::GoToActionUpdate(TObject*) { GoToAction->SetEnabled(ResultList->GetSelected() != nullptr); }

void TFindForm::GoToActionExecute(TObject*) {
    FSearch.DropIfStale();
    if (ResultList->GetSelected()) SetModalResult(mrOk);
}

void TFindForm::StopActionUpdate(TObject*) { StopAction->SetEnabled(FSearch.Running()); }

void TFindForm::StopActionExecute(TObject*) {
    FSearch.Stop();
    StopSlicing();
    ShowSearch();
}

void TFindForm::ResultListDblClick(TObject*) { GoToActionExecute(this); }

// A click on a header sorts by that column, a click again the other way.
void TFindForm::ResultListColumnClick(TObject*, TListColumn* Column) {
    const int index = Column->GetIndex();
    FSortDescending = index == FSortColumn && !FSortDescending;
    FSortColumn = index;
    ResultList->SortByColumn(FSortColumn, FSortDescending);
}

void TFindForm::ResultListKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift) {
    ResultListKey(
        Key, Shift, [this] { CopyActionExecute(this); }, [this] { GoToActionExecute(this); });
}

void TFindForm::CopyActionUpdate(TObject*) { CopyAction->SetEnabled(CanCopyResults(*this, *ResultList)); }

void TFindForm::CopyActionExecute(TObject*) { CopyResults(*this, *ResultList); }

void TFindForm::CopyAllActionUpdate(TObject*) { CopyAllAction->SetEnabled(CanCopyAllResults(*ResultList)); }

void TFindForm::CopyAllActionExecute(TObject*) { CopyAllResults(*ResultList); }
