// Unit PropViewMain: the viewer window. It shows the live objects below a
// root component as a tree (owned components, controls, and the objects of
// class-typed published properties) and lists the published properties of
// the object selected in the tree under the chosen type kinds.
//
// The form holds its components, its handlers and what joins them; the
// tree's state and rules are its TCObjectTree's (ObjectTree.h). Its members
// are defined by group in the files each group names.
#pragma once

#include <memory>
#include <optional>

#include "plist/PList.h"
#include "rtl/ObjectWatch.h"
#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/ControlPicker.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/ToolBar.h"
#include "vcl/TreeView.h"
#include "viewer/LiveValues.h"
#include "viewer/ObjectTree.h"
#include "viewer/SnapshotTaking.h"
#include "viewer/Watches.h"

struct TSearchHit;

class TPropsView : public TForm {
    RTL_CLASS(TPropsView, TForm)
public:
    explicit TPropsView(TComponent* Owner);
    ~TPropsView() override;

    // The components of the form resource, bound by name.
    TToolBar* ToolBar1 = nullptr;
    TToolButton* ToolButton1 = nullptr;
    TToolButton* ToolButton2 = nullptr;
    TToolButton* ToolButton3 = nullptr;
    TToolButton* ToolButton4 = nullptr;
    TToolButton* ToolButton5 = nullptr;
    TToolButton* ToolButton6 = nullptr;
    TToolButton* ToolButton7 = nullptr;
    TToolButton* ToolButton8 = nullptr;
    TToolButton* ToolButton9 = nullptr;
    TToolButton* ToolButton10 = nullptr;
    TToolButton* ToolButton11 = nullptr;
    TToolButton* ToolButton13 = nullptr;
    TToolButton* ToolButton12 = nullptr;
    TToolButton* ToolButton14 = nullptr;
    TToolButton* ToolButton15 = nullptr;
    TToolButton* ToolButton16 = nullptr;
    TToolButton* ToolButton18 = nullptr;
    TToolButton* ToolButton17 = nullptr;
    TToolButton* ToolButton23 = nullptr;
    TToolButton* ToolButton19 = nullptr;
    TToolButton* ToolButton20 = nullptr;
    TToolButton* ToolButton21 = nullptr;
    TToolButton* ToolButton22 = nullptr;
    TToolButton* ToolButton24 = nullptr;
    TToolButton* ToolButton25 = nullptr;
    TTreeView* TreeView1 = nullptr;
    TSplitter* Splitter1 = nullptr;
    TListView* ListView1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TImageList* ImageList1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* ObjectsView1 = nullptr;
    TMenuItem* Classes2 = nullptr;
    TMenuItem* Components1 = nullptr;
    TMenuItem* ViewControls1 = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* Nonames1 = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* CloseMenuItem = nullptr;
    TMenuItem* Properties1 = nullptr;
    TMenuItem* PresetFilter1 = nullptr;
    TMenuItem* CommonProperties1 = nullptr;
    TMenuItem* Simpleproperties1 = nullptr;
    TMenuItem* Complexproperies1 = nullptr;
    TMenuItem* ClassesProperties1 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* Integers1 = nullptr;
    TMenuItem* Floats2 = nullptr;
    TMenuItem* Floats1 = nullptr;
    TMenuItem* Characters1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Enumerations1 = nullptr;
    TMenuItem* Sets1 = nullptr;
    TMenuItem* Arrays1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Classes1 = nullptr;
    TMenuItem* Methods1 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* Records1 = nullptr;
    TMenuItem* Variants1 = nullptr;
    TMenuItem* Unknowns1 = nullptr;
    TMenuItem* Interfaces1 = nullptr;
    TMenuItem* Actions1 = nullptr;
    TMenuItem* Refresh1 = nullptr;
    TMenuItem* N11 = nullptr;
    TMenuItem* GotoSource1 = nullptr;
    TMenuItem* Goback1 = nullptr;
    TMenuItem* N8 = nullptr;
    TMenuItem* Classhiearchy1 = nullptr;
    TMenuItem* N10 = nullptr;
    TMenuItem* ViewPropInfo2 = nullptr;
    TMenuItem* N14 = nullptr;
    TMenuItem* Find1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* About1 = nullptr;
    TActionList* ActionList1 = nullptr;
    TAction* UnknownAction = nullptr;
    TAction* IntegerAction = nullptr;
    TAction* CharAction = nullptr;
    TAction* EnumAction = nullptr;
    TAction* FloatAction = nullptr;
    TAction* StringAction = nullptr;
    TAction* SetAction = nullptr;
    TAction* ClassAction = nullptr;
    TAction* MethodAction = nullptr;
    TAction* VariantAction = nullptr;
    TAction* ArrayAction = nullptr;
    TAction* RecordAction = nullptr;
    TAction* InterfacesAction = nullptr;
    TAction* GotoSourceAction = nullptr;
    TAction* ViewClassesAction = nullptr;
    TAction* ViewComponentsAction = nullptr;
    TAction* ViewControlsAction = nullptr;
    TAction* ViewNonamesAction = nullptr;
    TAction* GoBackAction = nullptr;
    TAction* ViewHierarhyAction = nullptr;
    TAction* ViewPropInfoAction = nullptr;
    TAction* RefreshAction = nullptr;
    TAction* FindAction = nullptr;
    TAction* FindReferencesAction = nullptr;
    TAction* CopyAction = nullptr;
    TAction* CopyAllAction = nullptr;
    TActionList* ActionList2 = nullptr;
    TAction* SimpleAction = nullptr;
    TAction* ComlexAction = nullptr;
    TAction* AllCalssesAction = nullptr;
    TAction* AllPropertiesAction = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Refresh2 = nullptr;
    TMenuItem* N12 = nullptr;
    TMenuItem* GoToReference1 = nullptr;
    TMenuItem* N9 = nullptr;
    TMenuItem* ViewPropInfo1 = nullptr;
    TMenuItem* Classhierarchy1 = nullptr;
    TMenuItem* N15 = nullptr;
    TMenuItem* Findreferences1 = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* Copyall1 = nullptr;
    TPopupMenu* PopupMenu2 = nullptr;
    TMenuItem* SelectAll1 = nullptr;
    TMenuItem* CearAll1 = nullptr;
    TPopupMenu* PopupMenu3 = nullptr;
    TMenuItem* Refresh3 = nullptr;
    TMenuItem* N13 = nullptr;
    TMenuItem* Goback2 = nullptr;
    TMenuItem* N7 = nullptr;
    TMenuItem* ClassInharitance1 = nullptr;
    TMenuItem* N16 = nullptr;
    TMenuItem* Findreferences2 = nullptr;
    TMenuItem* Copy2 = nullptr;
    TMenuItem* Copyall2 = nullptr;
    // Picking a control and outlining the selected one, after the rest.
    TToolButton* ToolButton26 = nullptr;
    TMenuItem* N17 = nullptr;
    TMenuItem* PickControl1 = nullptr;
    TMenuItem* N18 = nullptr;
    TMenuItem* OutlineSelected1 = nullptr;
    TAction* PickAction = nullptr;
    TAction* OutlineSelectedAction = nullptr;

    // The handlers the form resource names, by the file that defines them.
    // The window (PropViewMain.cpp); ViewControlsActionExecute serves the
    // four view switches.
    void FormActivate(TObject* Sender);
    void CloseMenuItemClick(TObject* Sender);
    void ViewControlsActionExecute(TObject* Sender);
    // The property list, its filters and Refresh (PropertyList.cpp).
    void TreeView1Change(TObject* Sender, TTreeNode* Node);
    void UnknownActionExecute(TObject* Sender);
    void SimpleActionExecute(TObject* Sender);
    void ComlexActionExecute(TObject* Sender);
    void AllCalssesActionExecute(TObject* Sender);
    void AllPropertiesActionExecute(TObject* Sender);
    void SelectAll1Click(TObject* Sender);
    void CearAll1Click(TObject* Sender);
    void RefreshActionExecute(TObject* Sender);
    // Reference navigation and the navy of references (Navigation.cpp).
    void GotoSourceActionExecute(TObject* Sender);
    void GotoSourceActionUpdate(TObject* Sender);
    void GoBackActionExecute(TObject* Sender);
    void GoBackActionUpdate(TObject* Sender);
    void TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                         TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw);
    void ListView1AdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
                                         TCustomDrawStage Stage, bool& DefaultDraw);
    // The auxiliary windows (windows/ViewerCommands.cpp).
    void About1Click(TObject* Sender);
    void ViewHierarhyActionExecute(TObject* Sender);
    void ViewHierarhyActionUpdate(TObject* Sender);
    void ViewPropInfoActionExecute(TObject* Sender);
    void ViewPropInfoActionUpdate(TObject* Sender);
    // Find and Find references (windows/FindCommands.cpp).
    void FindActionExecute(TObject* Sender);
    void FindReferencesActionExecute(TObject* Sender);
    void FindReferencesActionUpdate(TObject* Sender);
    // Copy and Copy all (Copy.cpp).
    void CopyActionExecute(TObject* Sender);
    void CopyActionUpdate(TObject* Sender);
    void CopyAllActionExecute(TObject* Sender);
    void CopyAllActionUpdate(TObject* Sender);
    // Picking a control and the outlines of the controls shown (Picking.cpp).
    void PickActionExecute(TObject* Sender);
    void OutlineSelectedActionExecute(TObject* Sender);

    // Watch and compare, after everything above: the components and
    // handlers of the resource's blocks that follow the specified items.
    // Live values and watches (viewer/WatchValues.cpp), snapshots
    // (viewer/Snapshots.cpp), the windows they open
    // (windows/WatchCommands.cpp).
    TMenuItem* N19 = nullptr;
    TMenuItem* WatchValues1 = nullptr;
    TMenuItem* Watches1 = nullptr;
    TMenuItem* N20 = nullptr;
    TMenuItem* TakeSnapshot1 = nullptr;
    TMenuItem* CompareSnapshot1 = nullptr;
    TMenuItem* SaveSnapshot1 = nullptr;
    TMenuItem* OpenSnapshot1 = nullptr;
    TMenuItem* N21 = nullptr;
    TMenuItem* Watch1 = nullptr;
    TAction* WatchValuesAction = nullptr;
    TAction* WatchesAction = nullptr;
    TAction* WatchAction = nullptr;
    TAction* TakeSnapshotAction = nullptr;
    TAction* CancelSnapshotAction = nullptr;
    TAction* CompareSnapshotAction = nullptr;
    TAction* SaveSnapshotAction = nullptr;
    TAction* OpenSnapshotAction = nullptr;
    TProgressBar* SnapshotProgress = nullptr;
    void WatchValuesActionExecute(TObject* Sender);
    void WatchActionExecute(TObject* Sender);
    void WatchActionUpdate(TObject* Sender);
    void WatchesActionExecute(TObject* Sender);
    void TakeSnapshotActionExecute(TObject* Sender);
    void TakeSnapshotActionUpdate(TObject* Sender);
    void CancelSnapshotActionExecute(TObject* Sender);
    void CancelSnapshotActionUpdate(TObject* Sender);
    void CompareSnapshotActionExecute(TObject* Sender);
    void SnapshotActionUpdate(TObject* Sender);
    void SaveSnapshotActionExecute(TObject* Sender);
    void OpenSnapshotActionExecute(TObject* Sender);

    // Reads the row's value text again from its object and shows it, with
    // the node a class-typed row leads to; true when the text changed. The
    // one place a row is read again (viewer/WatchValues.cpp).
    bool UpdateRowValue(TListItem* row);
    TCLiveValues& LiveValues() { return *FLiveValues; }
    TCWatchList& Watches() { return FWatches; }
    // The snapshot held, taken or opened; null for none (viewer/Snapshots.cpp).
    const TCSnapshot* Snapshot() const { return FSnapshot.get(); }
    bool TakingSnapshot() const { return FTaking != nullptr; }
    // Holds a snapshot in place of the one before: a snapshot of this run
    // hears of the objects freed from then on.
    void HoldSnapshot(std::unique_ptr<TCSnapshot> snapshot);

    // The window (PropViewMain.cpp): "TClassName* Name", which names a
    // component in the tree and in the caption.
    static AnsiString ComponentCaption(TComponent* component) { return TCObjectTree::ComponentCaption(component); }
    // Shows the structure of the component; runs the modal loop unless the
    // window is visible already.
    void ShowFor(TComponent* component);
    // Clears tree and list and builds the tree anew from the root. An
    // Exception met on the way is shown; anything else thrown passes to the
    // caller. Either leaves a partial tree, sorted and expanded.
    void RebuildTree();
    // The tree of TreeView1, its state and its rules.
    TCObjectTree& ObjectTree() { return *FTree; }

    // The object tree, answered by ObjectTree() under the view switches.
    void AddChildNodes(TTreeNode* node, TComponent* component) { FTree->AddChildNodes(node, component, Switches()); }
    void AddObjectNodes(TTreeNode* parent, TObject* object) { FTree->AddObjectNodes(parent, object, Switches()); }
    void AddComponentNodes(TTreeNode* parent, TObject* object) { FTree->AddComponentNodes(parent, object, Switches()); }
    TTreeNode* FindObjectNode(TObject* object) { return FTree->FindObjectNode(object); }
    TTreeNode* OwnerObjectNode(TTreeNode* node) { return TCObjectTree::OwnerObjectNode(node); }
    bool IsReferenceNode(TTreeNode* node) { return TCObjectTree::IsReferenceNode(node); }

    // Picking (Picking.cpp): selects the home node of the control, as a
    // selection by hand does, brings the window to the front and focuses the
    // tree; a control the tree does not show is not selected, and the status
    // bar says why.
    void SelectPicked(TControl* control);
    // While the window is open; made when it shows.
    TControlPicker* Picker() { return FPicker.get(); }

    // The property list (PropertyList.cpp).
    void ShowProperties(TObject* object);
    TTypeKinds GetKindFilter();
    void RefreshProperties();
    void SetAllKindFilters(bool checked);

private:
    // The view switches' checked states, which every build reads (PropViewMain.cpp).
    TTreeSwitches Switches() const;
    // Checks the preset's action and its radio item, and the filters the
    // preset turns on (PropertyList.cpp).
    void ApplyPreset(TAction* preset, TMenuItem* item, std::initializer_list<TAction*> filtersOn);

    // Reference navigation (Navigation.cpp).
    void SelectAndReveal(TTreeNode* node);
    // Goes to the node as Goto Object does: Go back returns to the node
    // selected before.
    void JumpTo(TTreeNode* node);

    // Goes to the node of a Find result, and to its property's row
    // (windows/FindCommands.cpp).
    void GoToResult(const TSearchHit& hit);
    // What Find references looks for (windows/FindCommands.cpp). The
    // selected row when the list has the focus and the row is class-typed
    // and not NULL, or null; its value is not read.
    TListItem* ReferenceRow() const;
    // The object of that row, otherwise the object of the selected node;
    // null when there is none.
    TObject* ReferencedObject();

    // Objects that go while a tree is shown (DestroyedObjects.cpp): the
    // viewer hears of each, and if a node or the list may point at it,
    // drops every node and row at once and builds the tree anew at the next
    // idle moment.
    void WatchShownObjects();
    void StopWatching();
    // Forgets every pointer into the tree, the form's and its object
    // tree's, before its nodes go.
    void ForgetTree(TTreeLoss why);
    // The rows are the viewer's own: their end concerns no shown object.
    void ClearRows();
    void ObjectDestroyed(const TObject* object);
    void RebuildIfDropped();

    TTreeNode* FRootNode;
    TObjectWatch<TComponent> FRootComponent;  // forgotten when it goes
    TCPropInfoList* FPropInfoList;
    TTreeNode* FBackNode;
    std::optional<TCObjectTree> FTree;  // made once TreeView1 is read
    bool FClearingRows = false;
    bool FRebuildPending = false;
    TListenerHandle FDestructionListener;  // these two while a tree is shown
    TListenerHandle FObjectDestructionListener;
    TListenerHandle FIdleListener;

    // Picking and outlines (Picking.cpp). At each idle moment the picker
    // comes or goes with the window, and the outlines follow the selected
    // node and the node or row under the pointer.
    void UpdatePicking();
    // Why the tree shows no node of the control, for the status bar.
    AnsiString NotShownReason(const TControl& control) const;
    // The control of the tree node or list row under the pointer, or null.
    TControl* PointedControl() const;
    std::unique_ptr<TControlPicker> FPicker;
    TControlOutline FSelectedOutline{osSelection};
    TControlOutline FPointedOutline{osSelection};
    TListenerHandle FPickingListener;

    // Watch and compare (viewer/WatchValues.cpp, viewer/Snapshots.cpp).
    void SnapshotSlice(std::int64_t deadline);
    void ShowSnapshotProgress();
    void EndSnapshot(const AnsiString& status);
    std::unique_ptr<TCLiveValues> FLiveValues;
    TCWatchList FWatches;
    std::unique_ptr<TCSnapshotTaking> FTaking;
    TListenerHandle FTakingWork;
    std::unique_ptr<TCSnapshot> FSnapshot;
    TListenerHandle FSnapshotFreed;  // tells FSnapshot of the objects freed
};

// The unit's global, as each form unit of the package has one (TForm1's
// and TForm2's units too). The wizard owns the window and keeps it in a
// field of its own, so nothing here sets it.
extern TPropsView* PropsView;
