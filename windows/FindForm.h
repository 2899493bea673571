// Unit FindForm: the viewer's Find window. It searches the viewer's tree
// for a query in node names, class names, property names and property
// values, or lists the references to an object, and goes to the node of the
// result chosen. The viewer keeps one, hidden between showings, so that it
// opens again with the last query, options and results.
#pragma once

#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "viewer/ObjectSearch.h"

class TPropsView;

class TFindForm : public TForm {
    RTL_CLASS(TFindForm, TForm)
public:
    // Owned by the viewer whose tree it searches.
    explicit TFindForm(TPropsView* Viewer);
    ~TFindForm() override;

    TLabel* QueryLabel = nullptr;
    TEdit* QueryEdit = nullptr;
    TLabel* LookInLabel = nullptr;
    TCheckBox* NamesCheckBox = nullptr;
    TCheckBox* ClassNamesCheckBox = nullptr;
    TCheckBox* PropertyNamesCheckBox = nullptr;
    TCheckBox* PropertyValuesCheckBox = nullptr;
    TCheckBox* MatchCaseCheckBox = nullptr;
    TListView* ResultList = nullptr;
    TProgressBar* ProgressBar = nullptr;
    TButton* FindButton = nullptr;
    TButton* GoToButton = nullptr;
    TButton* StopButton = nullptr;
    TButton* CloseButton = nullptr;
    TStatusBar* StatusBar = nullptr;
    TActionList* FindActions = nullptr;
    TAction* GoToAction = nullptr;
    TAction* StopAction = nullptr;
    TAction* CopyAction = nullptr;
    TAction* CopyAllAction = nullptr;
    TPopupMenu* ResultMenu = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* Copyall1 = nullptr;

    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FindButtonClick(TObject* Sender);
    void GoToActionExecute(TObject* Sender);
    void GoToActionUpdate(TObject* Sender);
    void StopActionExecute(TObject* Sender);
    void StopActionUpdate(TObject* Sender);
    void ResultListDblClick(TObject* Sender);
    void ResultListKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void ResultListColumnClick(TObject* Sender, TListColumn* Column);
    void CopyActionExecute(TObject* Sender);
    void CopyActionUpdate(TObject* Sender);
    void CopyAllActionExecute(TObject* Sender);
    void CopyAllActionUpdate(TObject* Sender);

    // Starts listing the nodes whose objects hold the object; `what` names
    // it in the status line. The query box is cleared.
    void ListReferences(TObject* object, const AnsiString& what);
    // Shows the window modally, where it was left the time before (centred
    // over the viewer the first time); a running search stops when it
    // closes. Returns the result chosen with Go to, or one without a node.
    TSearchHit ShowForChoice();

    const TCObjectSearch& Search() const { return FSearch; }

private:
    // Starts slicing a search that is still running.
    void Continue();
    void StopSlicing();
    bool SearchSlice(std::int64_t deadline);
    // Rows for the hits not shown yet, the progress and the status line;
    // drops every row once the hits are dropped.
    void ShowSearch();
    AnsiString StatusText() const;
    void ResultsDropped();
    // The hit a row shows: the first of its node with its match.
    TSearchHit HitOf(TListItem& row) const;

    TPropsView* FViewer;
    TCObjectSearch FSearch;
    AnsiString FSubject;  // what the references were listed for
    int FShownHits = 0;
    // The column the results are sorted by (-1: in the tree's order), and which way.
    int FSortColumn = -1;
    bool FSortDescending = false;
    TListenerHandle FIdleWork;
    TListenerHandle FIdleListener;
};
