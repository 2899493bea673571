#include "viewer/PropViewMain.h"

#include <exception>

#include "rtl/SysUtils.h"
#include "vcl/Dialogs.h"
#include "viewer/ImageIndex.h"
#include "viewer/ItemsUpdate.h"

TPropsView* PropsView = nullptr;

RTL_PUBLISHED(TPropsView) {
    p.Field("ToolBar1", &TPropsView::ToolBar1);
    p.Field("ToolButton1", &TPropsView::ToolButton1);
    p.Field("ToolButton2", &TPropsView::ToolButton2);
    p.Field("ToolButton3", &TPropsView::ToolButton3);
    p.Field("ToolButton4", &TPropsView::ToolButton4);
    p.Field("ToolButton5", &TPropsView::ToolButton5);
    p.Field("ToolButton6", &TPropsView::ToolButton6);
    p.Field("ToolButton7", &TPropsView::ToolButton7);
    p.Field("ToolButton8", &TPropsView::ToolButton8);
    p.Field("ToolButton9", &TPropsView::ToolButton9);
    p.Field("ToolButton10", &TPropsView::ToolButton10);
    p.Field("ToolButton11", &TPropsView::ToolButton11);
    p.Field("ToolButton13", &TPropsView::ToolButton13);
    p.Field("ToolButton12", &TPropsView::ToolButton12);
    p.Field("ToolButton14", &TPropsView::ToolButton14);
    p.Field("ToolButton15", &TPropsView::ToolButton15);
    p.Field("ToolButton16", &TPropsView::ToolButton16);
    p.Field("ToolButton18", &TPropsView::ToolButton18);
    p.Field("ToolButton17", &TPropsView::ToolButton17);
    p.Field("ToolButton23", &TPropsView::ToolButton23);
    p.Field("ToolButton19", &TPropsView::ToolButton19);
    p.Field("ToolButton20", &TPropsView::ToolButton20);
    p.Field("ToolButton21", &TPropsView::ToolButton21);
    p.Field("ToolButton22", &TPropsView::ToolButton22);
    p.Field("TreeView1", &TPropsView::TreeView1);
    p.Field("Splitter1", &TPropsView::Splitter1);
    p.Field("ListView1", &TPropsView::ListView1);
    p.Field("StatusBar1", &TPropsView::StatusBar1);
    p.Field("ImageList1", &TPropsView::ImageList1);
    p.Field("MainMenu1", &TPropsView::MainMenu1);
    p.Field("ObjectsView1", &TPropsView::ObjectsView1);
    p.Field("Classes2", &TPropsView::Classes2);
    p.Field("Components1", &TPropsView::Components1);
    p.Field("ViewControls1", &TPropsView::ViewControls1);
    p.Field("N5", &TPropsView::N5);
    p.Field("Nonames1", &TPropsView::Nonames1);
    p.Field("N6", &TPropsView::N6);
    p.Field("CloseMenuItem", &TPropsView::CloseMenuItem);
    p.Field("Properties1", &TPropsView::Properties1);
    p.Field("PresetFilter1", &TPropsView::PresetFilter1);
    p.Field("CommonProperties1", &TPropsView::CommonProperties1);
    p.Field("Simpleproperties1", &TPropsView::Simpleproperties1);
    p.Field("Complexproperies1", &TPropsView::Complexproperies1);
    p.Field("ClassesProperties1", &TPropsView::ClassesProperties1);
    p.Field("N4", &TPropsView::N4);
    p.Field("Integers1", &TPropsView::Integers1);
    p.Field("Floats2", &TPropsView::Floats2);
    p.Field("Floats1", &TPropsView::Floats1);
    p.Field("Characters1", &TPropsView::Characters1);
    p.Field("N1", &TPropsView::N1);
    p.Field("Enumerations1", &TPropsView::Enumerations1);
    p.Field("Sets1", &TPropsView::Sets1);
    p.Field("Arrays1", &TPropsView::Arrays1);
    p.Field("N2", &TPropsView::N2);
    p.Field("Classes1", &TPropsView::Classes1);
    p.Field("Methods1", &TPropsView::Methods1);
    p.Field("N3", &TPropsView::N3);
    p.Field("Records1", &TPropsView::Records1);
    p.Field("Variants1", &TPropsView::Variants1);
    p.Field("Unknowns1", &TPropsView::Unknowns1);
    p.Field("Interfaces1", &TPropsView::Interfaces1);
    p.Field("Actions1", &TPropsView::Actions1);
    p.Field("Refresh1", &TPropsView::Refresh1);
    p.Field("N11", &TPropsView::N11);
    p.Field("GotoSource1", &TPropsView::GotoSource1);
    p.Field("Goback1", &TPropsView::Goback1);
    p.Field("N8", &TPropsView::N8);
    p.Field("Classhiearchy1", &TPropsView::Classhiearchy1);
    p.Field("N10", &TPropsView::N10);
    p.Field("ViewPropInfo2", &TPropsView::ViewPropInfo2);
    p.Field("Help1", &TPropsView::Help1);
    p.Field("About1", &TPropsView::About1);
    p.Field("ActionList1", &TPropsView::ActionList1);
    p.Field("UnknownAction", &TPropsView::UnknownAction);
    p.Field("IntegerAction", &TPropsView::IntegerAction);
    p.Field("CharAction", &TPropsView::CharAction);
    p.Field("EnumAction", &TPropsView::EnumAction);
    p.Field("FloatAction", &TPropsView::FloatAction);
    p.Field("StringAction", &TPropsView::StringAction);
    p.Field("SetAction", &TPropsView::SetAction);
    p.Field("ClassAction", &TPropsView::ClassAction);
    p.Field("MethodAction", &TPropsView::MethodAction);
    p.Field("VariantAction", &TPropsView::VariantAction);
    p.Field("ArrayAction", &TPropsView::ArrayAction);
    p.Field("RecordAction", &TPropsView::RecordAction);
    p.Field("InterfacesAction", &TPropsView::InterfacesAction);
    p.Field("GotoSourceAction", &TPropsView::GotoSourceAction);
    p.Field("ViewClassesAction", &TPropsView::ViewClassesAction);
    p.Field("ViewComponentsAction", &TPropsView::ViewComponentsAction);
    p.Field("ViewControlsAction", &TPropsView::ViewControlsAction);
    p.Field("ViewNonamesAction", &TPropsView::ViewNonamesAction);
    p.Field("GoBackAction", &TPropsView::GoBackAction);
    p.Field("ViewHierarhyAction", &TPropsView::ViewHierarhyAction);
    p.Field("ViewPropInfoAction", &TPropsView::ViewPropInfoAction);
    p.Field("RefreshAction", &TPropsView::RefreshAction);
    p.Field("ActionList2", &TPropsView::ActionList2);
    p.Field("SimpleAction", &TPropsView::SimpleAction);
    p.Field("ComlexAction", &TPropsView::ComlexAction);
    p.Field("AllCalssesAction", &TPropsView::AllCalssesAction);
    p.Field("AllPropertiesAction", &TPropsView::AllPropertiesAction);
    p.Field("PopupMenu1", &TPropsView::PopupMenu1);
    p.Field("Refresh2", &TPropsView::Refresh2);
    p.Field("N12", &TPropsView::N12);
    p.Field("GoToReference1", &TPropsView::GoToReference1);
    p.Field("N9", &TPropsView::N9);
    p.Field("ViewPropInfo1", &TPropsView::ViewPropInfo1);
    p.Field("Classhierarchy1", &TPropsView::Classhierarchy1);
    p.Field("PopupMenu2", &TPropsView::PopupMenu2);
    p.Field("SelectAll1", &TPropsView::SelectAll1);
    p.Field("CearAll1", &TPropsView::CearAll1);
    p.Field("PopupMenu3", &TPropsView::PopupMenu3);
    p.Field("Refresh3", &TPropsView::Refresh3);
    p.Field("N13", &TPropsView::N13);
    p.Field("Goback2", &TPropsView::Goback2);
    p.Field("N7", &TPropsView::N7);
    p.Field("ClassInharitance1", &TPropsView::ClassInharitance1);
    p.Method("FormActivate", &TPropsView::FormActivate);
    p.Method("CloseMenuItemClick", &TPropsView::CloseMenuItemClick);
    p.Method("About1Click", &TPropsView::About1Click);
    p.Method("TreeView1Change", &TPropsView::TreeView1Change);
    p.Method("UnknownActionExecute", &TPropsView::UnknownActionExecute);
    p.Method("SimpleActionExecute", &TPropsView::SimpleActionExecute);
    p.Method("ComlexActionExecute", &TPropsView::ComlexActionExecute);
    p.Method("AllCalssesActionExecute", &TPropsView::AllCalssesActionExecute);
    p.Method("AllPropertiesActionExecute", &TPropsView::AllPropertiesActionExecute);
    p.Method("SelectAll1Click", &TPropsView::SelectAll1Click);
    p.Method("CearAll1Click", &TPropsView::CearAll1Click);
    p.Method("RefreshActionExecute", &TPropsView::RefreshActionExecute);
    p.Method("ViewControlsActionExecute", &TPropsView::ViewControlsActionExecute);
    p.Method("GotoSourceActionExecute", &TPropsView::GotoSourceActionExecute);
    p.Method("GotoSourceActionUpdate", &TPropsView::GotoSourceActionUpdate);
    p.Method("GoBackActionExecute", &TPropsView::GoBackActionExecute);
    p.Method("GoBackActionUpdate", &TPropsView::GoBackActionUpdate);
    p.Method("TreeView1AdvancedCustomDrawItem", &TPropsView::TreeView1AdvancedCustomDrawItem);
    p.Method("ListView1AdvancedCustomDrawItem", &TPropsView::ListView1AdvancedCustomDrawItem);
    p.Method("ViewHierarhyActionExecute", &TPropsView::ViewHierarhyActionExecute);
    p.Method("ViewHierarhyActionUpdate", &TPropsView::ViewHierarhyActionUpdate);
    p.Method("ViewPropInfoActionExecute", &TPropsView::ViewPropInfoActionExecute);
    p.Method("ViewPropInfoActionUpdate", &TPropsView::ViewPropInfoActionUpdate);
}

TPropsView::TPropsView(TComponent* Owner)
    : TForm(Owner), FRootNode(nullptr), FRootComponent(nullptr), FPropInfoList(nullptr), FBackNode(nullptr) {
    ReadFormResource();
    FPropInfoList = new TCPropInfoList;
    FIdleListener = AddIdleListener([this] { RebuildIfDropped(); });
}

TPropsView::~TPropsView() {
    RemoveIdleListener(FIdleListener);
    StopWatching();
    delete FPropInfoList;
}

AnsiString TPropsView::ComponentCaption(TComponent* component) {
    return Concat({component->ClassName(), "* ", component->GetName()});
}

void TPropsView::ShowFor(TComponent* component) {
    if (!component) throw EInvalidOperation("The viewer needs a component to show");
    SetCaption("\"" + ComponentCaption(component) + "\" : Published Properies");
    FRootComponent = component;
    RebuildTree();
    if (!GetVisible()) ShowModal();
}

void TPropsView::RebuildTree() {
    TTreeNodes* nodes = TreeView1->GetItems();
    TItemsUpdate<TTreeNodes> treeUpdate(nodes);
    ForgetTree();
    nodes->Clear();
    TItemsUpdate<TListItems> listUpdate(ListView1->GetItems());
    ClearRows();
    FRebuildPending = false;
    if (!FRootComponent) return;

    FRootNode = nodes->AddChildObject(nullptr, ComponentCaption(FRootComponent), static_cast<TObject*>(FRootComponent));
    FRootNode->SetImageIndex(ImageIndex::ObjectNode);
    FRootNode->SetSelectedIndex(ImageIndex::ObjectNode);
    unsigned generation = FTreeGeneration;
    std::exception_ptr failure;
    try {
        AddChildNodes(FRootNode, FRootComponent);
    } catch (...) {
        failure = std::current_exception();
    }
    WatchShownObjects();
    // The message box runs the loop, where the tree may be dropped or built anew.
    if (failure) ReportBuildFailure(failure);
    if (generation != FTreeGeneration) return;
    TreeView1->AlphaSort(true);
    FObjectNodes.Clear();  // a lookup under the message box saw the unsorted order
    FRootNode->Expand(false);
}

// An Exception tells its own message; anything else goes to the loop's error box.
void TPropsView::ReportBuildFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        ShowMessage(e.Message);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TPropsView::FormActivate(TObject*) {
    if (!FRootComponent) ShowFor(Application);
    ListView1->Repaint();
}

void TPropsView::CloseMenuItemClick(TObject*) { Close(); }
