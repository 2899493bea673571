/*
 * Sets up the viewer's form and rebuilds its tree whenever the root component or a view switch
 * changes. ShowFor stores the root, and RebuildTree forgets the old tree, clears the view, adds
 * nodes as the switches' checked states ask, and then completes the result. The tree's generation
 * ties each build to its nodes, because a message box in the middle can let another build replace
 * them. Idle listeners do the rest between events: rebuilding after a drop, following live values
 * and updating the picker and outlines.
 */
#include "viewer/PropViewMain.h"

#include <exception>
#include <optional>

#include "rtl/SysUtils.h"
#include "vcl/Dialogs.h"
#include "viewer/ItemsUpdate.h"

TPropsView* PropsView = nullptr;

RTL_PUBLISHED(TPropsView) {
    RTL_FIELDS(ToolBar1, ToolButton1, ToolButton2, ToolButton3, ToolButton4, ToolButton5, ToolButton6, ToolButton7,
               ToolButton8, ToolButton9, ToolButton10, ToolButton11, ToolButton13, ToolButton12, ToolButton14,
               ToolButton15, ToolButton16, ToolButton18, ToolButton17, ToolButton23, ToolButton19, ToolButton20,
               ToolButton21, ToolButton22);
    RTL_FIELDS(TreeView1, Splitter1, ListView1, StatusBar1, ImageList1);
    RTL_FIELDS(MainMenu1, ObjectsView1, Classes2, Components1, ViewControls1, N5, Nonames1, N6, CloseMenuItem,
               Properties1, PresetFilter1, CommonProperties1, Simpleproperties1, Complexproperies1, ClassesProperties1,
               N4, Integers1, Floats2, Floats1, Characters1, N1, Enumerations1, Sets1, Arrays1, N2, Classes1, Methods1,
               N3, Records1, Variants1, Unknowns1, Interfaces1, Actions1, Refresh1, N11, GotoSource1, Goback1, N8,
               Classhiearchy1, N10, ViewPropInfo2, Help1, About1);
    RTL_FIELDS(ActionList1, UnknownAction, IntegerAction, CharAction, EnumAction, FloatAction, StringAction, SetAction,
               ClassAction, MethodAction, VariantAction, ArrayAction, RecordAction, InterfacesAction, GotoSourceAction,
               ViewClassesAction, ViewComponentsAction, ViewControlsAction, ViewNonamesAction, GoBackAction,
               ViewHierarhyAction, ViewPropInfoAction, RefreshAction);
    RTL_FIELDS(ActionList2, SimpleAction, ComlexAction, AllCalssesAction, AllPropertiesAction);
    RTL_FIELDS(PopupMenu1, Refresh2, N12, GoToReference1, N9, ViewPropInfo1, Classhierarchy1);
    RTL_FIELDS(PopupMenu2, SelectAll1, CearAll1);
    RTL_FIELDS(PopupMenu3, Refresh3, N13, Goback2, N7, ClassInharitance1);
    RTL_METHODS(FormActivate, CloseMenuItemClick, About1Click, TreeView1Change, UnknownActionExecute,
                SimpleActionExecute, ComlexActionExecute, AllCalssesActionExecute, AllPropertiesActionExecute,
                SelectAll1Click, CearAll1Click, RefreshActionExecute, ViewControlsActionExecute,
                GotoSourceActionExecute, GotoSourceActionUpdate, GoBackActionExecute, GoBackActionUpdate,
                TreeView1AdvancedCustomDrawItem, ListView1AdvancedCustomDrawItem, ViewHierarhyActionExecute,
                ViewHierarhyActionUpdate, ViewPropInfoActionExecute, ViewPropInfoActionUpdate);
    // Find and Copy, after the components and handlers laid out first.
    RTL_FIELDS(ToolButton24, ToolButton25, N14, Find1, FindAction, FindReferencesAction, CopyAction, CopyAllAction, N15,
               Findreferences1, Copy1, Copyall1, N16, Findreferences2, Copy2, Copyall2);
    RTL_METHODS(FindActionExecute, FindReferencesActionExecute, FindReferencesActionUpdate, CopyActionExecute,
                CopyActionUpdate, CopyAllActionExecute, CopyAllActionUpdate);
    // Picking and outlines, after Find and Copy.
    RTL_FIELDS(ToolButton26, N17, PickControl1, N18, OutlineSelected1, PickAction, OutlineSelectedAction);
    // Both handlers are defined in viewer/Picking.cpp.
    RTL_METHODS(PickActionExecute, OutlineSelectedActionExecute);
    // Watch and compare, after those.
    RTL_FIELDS(N19, WatchValues1, Watches1, N20, TakeSnapshot1, CompareSnapshot1, SaveSnapshot1, OpenSnapshot1, N21,
               Watch1, WatchValuesAction, WatchesAction, WatchAction, TakeSnapshotAction, CancelSnapshotAction,
               CompareSnapshotAction, SaveSnapshotAction, OpenSnapshotAction, SnapshotProgress);
    RTL_METHODS(WatchValuesActionExecute, WatchActionExecute, WatchActionUpdate, WatchesActionExecute,
                TakeSnapshotActionExecute, TakeSnapshotActionUpdate, CancelSnapshotActionExecute,
                CancelSnapshotActionUpdate, CompareSnapshotActionExecute, SnapshotActionUpdate,
                SaveSnapshotActionExecute, OpenSnapshotActionExecute);
}

TPropsView::TPropsView(TComponent* Owner)
    : TForm(Owner), FRootNode(nullptr), FPropInfoList(nullptr), FBackNode(nullptr) {
    // The form resource comes first: TreeView1, which the next line dereferences, is one of the
    // form's components.
    ReadFormResource();
    FTree.emplace(*TreeView1);
    FPropInfoList = new TCPropInfoList;
    FLiveValues = std::make_unique<TCLiveValues>(*this);
    FIdleListener = AddIdleListener([this] {
        RebuildIfDropped();
        // Values are followed only in a visible window, and then if the switch is checked or at
        // least one watch exists; a hidden window follows nothing, even with watches.
        FLiveValues->Follow(GetVisible() && (WatchValuesAction->GetChecked() || FWatches.Count() > 0));
    });
    // Nothing has to report a new selection, pointer position or visibility to the outlines: each
    // idle call reads them afresh.
    FPickingListener = AddIdleListener([this] { UpdatePicking(); });
}

// Deaf before the list goes, which is an object too.
TPropsView::~TPropsView() {
    FTakingWork.Reset();
    FLiveValues->Follow(false);
    StopWatching();
    // A plain pointer made with new in the constructor, so it is deleted by hand.
    delete FPropInfoList;
}

void TPropsView::ShowFor(TComponent* component) {
    // Thrown before anything changes, so the tree shown so far stays as it is.
    if (!component) throw EInvalidOperation("The viewer needs a component to show");
    SetCaption("\"" + ComponentCaption(component) + "\" : Published Properies");
    FRootComponent = component;
    RebuildTree();
    // If the window is already open the call ends with the rebuild; otherwise ShowModal returns
    // only when the window is closed.
    if (!GetVisible()) ShowModal();
}

void TPropsView::RebuildTree() {
    const TScreenCursor busy(crHourGlass);
    TTreeNodes* nodes = TreeView1->GetItems();
    TItemsUpdate<TTreeNodes> treeUpdate(nodes);
    // Must come before Clear: what points into the tree, such as the home-node index, has to let
    // go while the nodes still exist.
    ForgetTree(TTreeLoss::Rebuilt);
    nodes->Clear();
    TItemsUpdate<TListItems> listUpdate(ListView1->GetItems());
    ClearRows();
    FRebuildPending = false;
    // Without a root the view and its rows stay empty, and the pending mark is already cleared, so
    // this counts as a finished rebuild.
    if (!FRootComponent) return;

    TComponent* root = FRootComponent.get();
    FRootNode = FTree->AddRootNode(root);
    // Taken after the old tree was forgotten, so it stands for this build. If it is 5 and the tree
    // is forgotten during the message box, the count becomes 6 and the check further down ends
    // this call.
    unsigned generation = FTree->Generation();
    std::optional<AnsiString> message;
    // Anything but an Exception goes on to the caller once the partial tree
    // is finished as for an Exception, so the next rebuild and the
    // destruction notices find it as they find any tree.
    std::exception_ptr passed;
    try {
        // ETreeTooLarge is an Exception too: a tree that reaches the most nodes keeps those it
        // has, and the user sees the message.
        AddChildNodes(FRootNode, root);
    } catch (const Exception& e) {
        // Copied, because the exception is gone once the handler ends and the message is shown
        // only later.
        message = e.Message;
    } catch (...) {
        passed = std::current_exception();
    }
    // Done before the message box, since shown objects may be destroyed while its loop runs.
    WatchShownObjects();
    // The message box runs the loop, where the tree may be dropped or built
    // anew; it waits for the user under the cursor there was before.
    if (message) {
        const TScreenCursor waiting(busy.Previous());
        ShowMessage(*message);
    }
    // FRootNode may by now be null or belong to a newer tree, which is not this call's to
    // complete.
    if (!FTree->IsCurrent(generation)) return;
    // After the message box too: a lookup under it indexed the unsorted order.
    FTree->Complete(FRootNode);
    if (passed) std::rethrow_exception(passed);
}

TTreeSwitches TPropsView::Switches() const {
    // The order must follow the fields of TTreeSwitches: Objects, Components, Controls, NoNames.
    // They are all bools, so a swap would compile without complaint.
    return {ViewClassesAction->GetChecked(), ViewComponentsAction->GetChecked(), ViewControlsAction->GetChecked(),
            ViewNonamesAction->GetChecked()};
}

void TPropsView::ViewControlsActionExecute(TObject* Sender) {
    // The switch to flip is the sender, not a fixed action, so one handler can serve several; a
    // null sender or one that is no TAction does nothing.
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->GetChecked());
    // The switches are read only while nodes are added, so a change shows only after a whole new
    // build.
    RebuildTree();
}

void TPropsView::FormActivate(TObject*) {
    // With no root set, the viewer shows the application object and what lies below it.
    if (!FRootComponent) ShowFor(Application);
    ListView1->Repaint();
}

void TPropsView::CloseMenuItemClick(TObject*) { Close(); }
