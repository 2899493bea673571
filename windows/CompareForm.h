// Unit CompareForm: what differs between the viewer's snapshot and its tree
// now. Shown, it takes a snapshot of the tree as it is, in slices at idle
// moments as the viewer's Take snapshot does, then compares the two in
// steps, and lists each changed property (object, property, old and new
// value, the object's path), each object gone and each object new, the
// rows of an object together, with the counts above. The filter narrows the rows to those
// whose path or property holds what it says; Go to selects a row's object
// in the viewer; Copy and Copy all take rows as the Find window's do.
#pragma once

#include <memory>

#include "snapshot/SnapshotCompare.h"
#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "viewer/SnapshotTaking.h"

class TPropsView;

class TCompareForm : public TForm {
    RTL_CLASS(TCompareForm, TForm)
public:
    // Owned by the viewer, whose snapshot must stay while it is shown.
    explicit TCompareForm(TPropsView* Viewer);
    ~TCompareForm() override;

    TLabel* SummaryLabel = nullptr;
    TLabel* FilterLabel = nullptr;
    TEdit* FilterEdit = nullptr;
    TListView* DifferenceList = nullptr;
    TProgressBar* ProgressBar = nullptr;
    TButton* GoToButton = nullptr;
    TButton* StopButton = nullptr;
    TButton* CloseButton = nullptr;
    TStatusBar* StatusBar = nullptr;
    TActionList* CompareActions = nullptr;
    TAction* GoToAction = nullptr;
    TAction* StopAction = nullptr;
    TAction* CopyAction = nullptr;
    TAction* CopyAllAction = nullptr;
    TPopupMenu* DifferenceMenu = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* Copyall1 = nullptr;

    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FilterEditChange(TObject* Sender);
    void GoToActionExecute(TObject* Sender);
    void GoToActionUpdate(TObject* Sender);
    void StopActionExecute(TObject* Sender);
    void StopActionUpdate(TObject* Sender);
    void DifferenceListDblClick(TObject* Sender);
    void DifferenceListKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void CopyActionExecute(TObject* Sender);
    void CopyActionUpdate(TObject* Sender);
    void CopyAllActionExecute(TObject* Sender);
    void CopyAllActionUpdate(TObject* Sender);

    // Compares and shows the window modally; returns the node chosen with
    // Go to, or null.
    TTreeNode* ShowForChoice();
    // Whether the comparison is running (taking the snapshot of now, or comparing).
    bool Running() const { return FIdleWork ? true : false; }
    const TCSnapshotComparison* Comparison() const { return FComparison.get(); }

private:
    bool Slice(std::int64_t deadline);
    void Finish();
    void Stop(const AnsiString& status);
    void ShowProgress(int position, int total, const char* what);
    // The rows the filter lets through, the counts above them.
    void ShowDifferences();
    AnsiString Summary() const;
    TTreeNode* RowNode(const TListItem* row) const;

    TPropsView* FViewer;
    std::unique_ptr<TCSnapshotTaking> FTaking;
    std::unique_ptr<TCSnapshot> FNow;
    std::unique_ptr<TCSnapshotComparison> FComparison;
    TListenerHandle FIdleWork;
};
