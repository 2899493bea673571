// The viewer window: what its form resource holds, the caption, showing for
// a root with and without a modal loop, the rebuild and its failure,
// activation, and the ways the window closes.
#include "tests/viewer/ViewerFixture.h"

namespace {

// One line an item, two spaces a level: caption [shortcut] [img N] [checked] [radio] -> action.
std::string DumpMenu(TMenuItem* item, int level = 0) {
    // The item passed in gets no line of its own, so the Items of a menu can be handed over whole
    // and the entries of the menu bar come out at level 0.
    std::string out;
    for (int i = 0; i < item->GetCount(); ++i) {
        TMenuItem* sub = item->GetItem(i);
        // The component name goes before the caption, so that separators, which share the caption
        // "-", can still be told apart: "N5 -" and "N6 -".
        out += std::string(2 * level, ' ') + sub->GetName().str() + " " + sub->GetCaption().str();
        if (sub->GetShortCut()) out += " [" + ShortCutToText(sub->GetShortCut()).str() + "]";
        // Index 0 is a real picture, as Unknowns1 with its "[img 0]" shows, so the test is for 0
        // and up; -1 stands for none.
        if (sub->GetImageIndex() >= 0) out += " [img " + std::to_string(sub->GetImageIndex()) + "]";
        if (sub->GetChecked()) out += " [checked]";
        // The group index is printed rather than a bare mark, because radio items exclude one
        // another by group: the four presets must all read "[radio 1]".
        if (sub->GetRadioItem()) out += " [radio " + std::to_string(sub->GetGroupIndex()) + "]";
        // The newline ends the item's own line before its children are added, so they follow right
        // below it, two spaces further in. An item without children adds an empty string, which
        // also ends the recursion.
        out += "\n" + DumpMenu(sub, level + 1);
    }
    return out;
}

// Turns an event into the name of the form's published method by looking up its code address, so
// the tests can compare handlers as text. An event with nothing assigned gives an empty string,
// and MethodName is not called for it.
std::string HandlerName(TObject* form, const TMethod& method) {
    return method.Code ? form->MethodName(method.Code).str() : "";
}

// The form is built without being shown, so what is checked here is its state straight after
// loading, before a root is opened or a message handled.
TEST(ViewerForm, HoldsEveryComponentInItsFieldAndTheFormSettings) {
    TPropsView view(nullptr);
    // The 116 of the form as it was laid out, the 16 of Find and Copy, the
    // 7 of picking and outlines, and the 19 of watching and comparing.
    ASSERT_EQ(view.GetComponentCount(), 116 + 16 + 7 + 19);
    // The loop starts from the components the form owns and looks up the field for each name, so a
    // component added to the form without a matching published field fails here, and so does a
    // field bound to another component.
    for (int i = 0; i < view.GetComponentCount(); ++i) {
        TComponent* component = view.GetComponent(i);
        // FieldAddress gives the place of the field inside the form, not its content, hence the
        // pointer to a pointer. The check for null has to be an ASSERT, since the line after it
        // reads through the pointer.
        auto* field = static_cast<TObject**>(view.FieldAddress(component->GetName()));
        ASSERT_NE(field, nullptr) << component->GetName().str();
        EXPECT_EQ(*field, component) << component->GetName().str();
    }
    EXPECT_EQ(view.GetCaption(), "PropsView");
    // The four numbers are left, top, right and bottom, so the window is 961 - 60 = 901 wide and
    // 698 - 75 = 623 high.
    EXPECT_EQ(view.BoundsRect(), (TRect{60, 75, 961, 698}));
    EXPECT_EQ(view.GetMenu(), view.MainMenu1);
    EXPECT_EQ(view.GetFont()->GetName(), "MS Sans Serif");
    // The two added pictures take the indexes 24 and 25, the ones FindAction and PickAction name.
    // A picture inserted before them would shift both.
    EXPECT_EQ(view.ImageList1->GetCount(), 24 + 2) << "the find and pick pictures after the 24";
    EXPECT_EQ(view.TreeView1->GetWidth(), 343);
    // Siblings are ordered by their text and not by creation, which the expected trees in the
    // other tests rely on.
    EXPECT_EQ(view.TreeView1->GetSortType(), stText);
    EXPECT_TRUE(view.TreeView1->GetReadOnly() && view.TreeView1->GetRowSelect());
    // With HideSelection off the selected node stays marked while the focus is in the list.
    EXPECT_FALSE(view.TreeView1->GetHideSelection());
    EXPECT_EQ(view.TreeView1->GetPopupMenu(), view.PopupMenu3);
    EXPECT_EQ(view.ListView1->GetPopupMenu(), view.PopupMenu1);
    EXPECT_EQ(view.ToolBar1->GetPopupMenu(), view.PopupMenu2);
    EXPECT_EQ(view.ToolBar1->GetHeight(), 24);
    EXPECT_EQ(view.Splitter1->GetWidth(), 4);
    // AutoHint makes the status bar show the long part of the hint under the mouse; the hint test
    // below depends on it.
    EXPECT_TRUE(view.StatusBar1->GetAutoHint());
    // One "caption/tag/width" group a column, with a space after it. The tags run from 0 to 3, the
    // same as the column positions.
    std::string columns;
    for (int i = 0; i < view.ListView1->GetColumns()->GetCount(); ++i) {
        TListColumn* column = view.ListView1->GetColumns()->GetItem(i);
        columns += column->GetCaption().str() + "/" + std::to_string(column->GetTag()) + "/" +
                   std::to_string(column->GetWidth()) + " ";
    }
    EXPECT_EQ(columns, "Name/0/170 Value/1/170 Type/2/90 Class/3/90 ");
    // Handlers are compared by name, so renaming a handler method of the form means changing the
    // text here too.
    EXPECT_EQ(HandlerName(&view, view.OnActivate.AsMethod()), "FormActivate");
    EXPECT_EQ(HandlerName(&view, view.TreeView1->OnChange.AsMethod()), "TreeView1Change");
    EXPECT_EQ(HandlerName(&view, view.TreeView1->OnAdvancedCustomDrawItem.AsMethod()),
              "TreeView1AdvancedCustomDrawItem");
    EXPECT_EQ(HandlerName(&view, view.ListView1->OnAdvancedCustomDrawItem.AsMethod()),
              "ListView1AdvancedCustomDrawItem");
}

TEST(ViewerForm, ActionsStartWithTheirCaptionsHintsShortcutsImagesAndHandlers) {
    TPropsView view(nullptr);
    // One line an action: name, category, quoted caption, quoted hint, shortcut, image index, the
    // marks "checked" and "disabled" where they hold, then the OnExecute and OnUpdate handlers.
    std::string actions;
    // All of ActionList1 comes before ActionList2, and within a list the order is that of the
    // list, so moving an action changes the expected text even when nothing else about it does.
    for (TActionList* list : {view.ActionList1, view.ActionList2})
        for (int i = 0; i < list->GetActionCount(); ++i) {
            // The cast is not checked at run time: it holds as long as both lists contain nothing
            // but TAction objects.
            auto* a = static_cast<TAction*>(list->GetAction(i));
            actions += a->GetName().str() + " " + a->GetCategory().str() + " '" + a->GetCaption().str() + "' '" +
                       a->GetHint().str() + "' " + ShortCutToText(a->GetShortCut()).str() + " " +
                       std::to_string(a->GetImageIndex()) + (a->GetChecked() ? " checked" : "") +
                       (a->GetEnabled() ? "" : " disabled") + " " + HandlerName(&view, a->OnExecute.AsMethod()) + " " +
                       HandlerName(&view, a->OnUpdate.AsMethod()) + "\n";
        }
    // Missing parts still leave their spaces. Without a shortcut there are two spaces before the
    // image index, as in "'View Objects'  18", and without an OnUpdate handler the line ends in a
    // space. The thirteen type filters, from UnknownAction to InterfacesAction, share the one
    // handler UnknownActionExecute. GotoSourceAction is the only action that starts disabled.
    EXPECT_EQ(
        actions,
        "UnknownAction Properties 'Unknowns' 'Unknowns|Show/hide unknown properties' Ctrl+U 0 UnknownActionExecute \n"
        "IntegerAction Properties 'Integers' 'Integers|Show/hide integer properties' Ctrl+I 1 UnknownActionExecute \n"
        "CharAction Properties 'Characters' 'Characters|Show/hide character properties' Ctrl+C 2 UnknownActionExecute "
        "\n"
        "EnumAction Properties 'Enumerations' 'Enumerations|Show/hide enumeration properties' Ctrl+E 3 "
        "UnknownActionExecute \n"
        "FloatAction Properties 'Floats' 'Floats|Show/hide float properties' Ctrl+F 4 UnknownActionExecute \n"
        "StringAction Properties 'Strings' 'Strings|Show/hide string properties' Ctrl+S 5 checked UnknownActionExecute "
        "\n"
        "SetAction Properties 'Sets' 'Sets|Show/hide \"set\" properties' Ctrl+T 6 UnknownActionExecute \n"
        "ClassAction Properties 'Classes' 'Classes|Show/hide class properties' Ctrl+L 7 checked UnknownActionExecute \n"
        "MethodAction Properties 'Methods' 'Methods|Show/hide methods properties' Ctrl+M 8 checked "
        "UnknownActionExecute \n"
        "VariantAction Properties 'Variants' 'Variants|Show/hide variants properties' Ctrl+V 12 checked "
        "UnknownActionExecute \n"
        "ArrayAction Properties 'Arrays' 'Arrays|Show/hide arrays properties' Ctrl+A 13 UnknownActionExecute \n"
        "RecordAction Properties 'Records' 'Records|Show/hide records properties' Ctrl+R 14 UnknownActionExecute \n"
        "InterfacesAction Properties 'Interfaces' 'Interfaces|Show/hide interfaces properties' Ctrl+I 15 "
        "UnknownActionExecute \n"
        "GotoSourceAction Actions 'Goto Object' 'Goto Object|Go to referenced object'  17 disabled "
        "GotoSourceActionExecute GotoSourceActionUpdate\n"
        "ViewClassesAction View 'Objects' 'View Objects'  18 checked ViewControlsActionExecute \n"
        "ViewComponentsAction View 'Components' 'View Components'  16 checked ViewControlsActionExecute \n"
        "ViewControlsAction View 'Controls' 'View Controls'  19 checked ViewControlsActionExecute \n"
        "ViewNonamesAction View 'No names' 'View comonents without names'  -1 ViewControlsActionExecute \n"
        "GoBackAction Actions 'Go back' 'Go back'  21 GoBackActionExecute GoBackActionUpdate\n"
        "ViewHierarhyAction Actions 'Class hierarchy' 'Class hierarchy| View the class inharitance of the selected "
        "object'  22 ViewHierarhyActionExecute ViewHierarhyActionUpdate\n"
        "ViewPropInfoAction Actions 'View PropInfo' 'View PropInfo|View property info'  -1 ViewPropInfoActionExecute "
        "ViewPropInfoActionUpdate\n"
        "RefreshAction Actions 'Refresh' 'Refresh|Refresh current list or tree'  23 RefreshActionExecute \n"
        // Find and Copy, after the actions laid out first.
        "FindAction Actions 'Find...' 'Find|Find objects by name, class or property value' F3 24 FindActionExecute \n"
        "FindReferencesAction Actions 'Find references' 'Find references|Find the objects whose properties hold this "
        "object'  -1 FindReferencesActionExecute FindReferencesActionUpdate\n"
        "CopyAction Actions 'Copy' 'Copy|Copy the selected row, or the path of the selected node' Ctrl+Ins -1 "
        "CopyActionExecute CopyActionUpdate\n"
        "CopyAllAction Actions 'Copy all' 'Copy all|Copy every row, or the nodes shown below the selected one'  -1 "
        "CopyAllActionExecute CopyAllActionUpdate\n"
        "PickAction Actions 'Pick control' 'Pick control|Point at a control of any window to select it in the tree' "
        "Ctrl+P 25 PickActionExecute \n"
        "OutlineSelectedAction View 'Outline selected control' 'Outline selected control|Outline the selected "
        "control in its window'  -1 checked OutlineSelectedActionExecute \n"
        "WatchValuesAction View 'Watch values' 'Watch values|Show the values on screen as they change'  -1 checked "
        "WatchValuesActionExecute \n"
        "WatchesAction View 'Watches...' 'Watches|Show the watched properties and the log of their changes'  -1 "
        "WatchesActionExecute \n"
        "WatchAction Actions 'Watch' 'Watch|Watch the selected property and log its changes'  -1 WatchActionExecute "
        "WatchActionUpdate\n"
        "TakeSnapshotAction Actions 'Take snapshot' 'Take snapshot|Record the value of every property of every object "
        "of the tree'  -1 TakeSnapshotActionExecute TakeSnapshotActionUpdate\n"
        "CancelSnapshotAction Actions 'Cancel snapshot' 'Cancel snapshot|Stop taking the snapshot' Esc -1 "
        "CancelSnapshotActionExecute CancelSnapshotActionUpdate\n"
        "CompareSnapshotAction Actions 'Compare with snapshot' 'Compare with snapshot|List what differs between the "
        "snapshot and the objects now'  -1 CompareSnapshotActionExecute SnapshotActionUpdate\n"
        "SaveSnapshotAction Actions 'Save snapshot...' 'Save snapshot|Save the snapshot to a file'  -1 "
        "SaveSnapshotActionExecute SnapshotActionUpdate\n"
        "OpenSnapshotAction Actions 'Open snapshot...' 'Open snapshot|Open a snapshot saved by this or another run'  "
        "-1 OpenSnapshotActionExecute \n"
        "SimpleAction Properties 'Simple properties' 'Simple properties| Integers, strings, chars, floats...'  -1 "
        "SimpleActionExecute \n"
        "ComlexAction Properties 'Complex properies' 'Complex properies| Arrays, enums, sets'  -1 ComlexActionExecute "
        "\n"
        "AllCalssesAction Properties 'Classes Properties' 'Classes Properties|  Classes and methods'  -1 "
        "AllCalssesActionExecute \n"
        "AllPropertiesAction Properties 'Common Properties' 'Common  properies|  Properties by seleced filter'  -1 "
        "AllPropertiesActionExecute \n");
    EXPECT_EQ(view.ActionList1->GetImages(), view.ImageList1);
    EXPECT_EQ(view.ActionList2->GetImages(), nullptr);
}

TEST(ViewerForm, ToolBarAndMenusAreBoundAsTheFormLaysThemOut) {
    TPropsView view(nullptr);
    std::string buttons;
    for (int i = 0; i < view.ToolBar1->GetButtonCount(); ++i) {
        TToolButton* b = view.ToolBar1->GetButton(i);
        // A separator is written as "|" and its action is not looked at. For other buttons the
        // name of the action is read without a check, so a button that is no separator must have
        // one.
        buttons += b->GetName().str() + "=" + (b->IsSeparator() ? "|" : b->GetAction()->GetName().str()) + "/" +
                   std::to_string(b->GetWidth()) + " ";
    }
    // The buttons come in their order on the bar, which is not that of their numbers: ToolButton13
    // stands before ToolButton12, and ToolButton23 right after ToolButton17. Separators are 8 wide
    // and the others 23.
    EXPECT_EQ(buttons,
              "ToolButton1=IntegerAction/23 ToolButton2=FloatAction/23 ToolButton3=StringAction/23 "
              "ToolButton4=CharAction/23 ToolButton5=|/8 ToolButton6=EnumAction/23 ToolButton7=SetAction/23 "
              "ToolButton8=ArrayAction/23 ToolButton9=|/8 ToolButton10=ClassAction/23 ToolButton11=MethodAction/23 "
              "ToolButton13=|/8 ToolButton12=RecordAction/23 ToolButton14=VariantAction/23 "
              "ToolButton15=UnknownAction/23 ToolButton16=InterfacesAction/23 ToolButton18=|/8 "
              "ToolButton17=GotoSourceAction/23 ToolButton23=GoBackAction/23 ToolButton19=|/8 "
              "ToolButton20=ViewClassesAction/23 ToolButton21=ViewComponentsAction/23 "
              "ToolButton22=ViewControlsAction/23 ToolButton24=|/8 ToolButton25=FindAction/23 "
              "ToolButton26=PickAction/23 ");
    // Item names do not follow the captions: Floats1 is the Strings item and Floats2 the Floats
    // item, so look an item up here before using its field. The shortcuts, pictures and check
    // marks agree with those of the actions in the test above, so a change to an action there
    // usually shows here as well.
    EXPECT_EQ(DumpMenu(view.MainMenu1->GetItems()),
              "ObjectsView1 View\n"
              "  Classes2 Objects [img 18] [checked]\n"
              "  Components1 Components [img 16] [checked]\n"
              "  ViewControls1 Controls [img 19] [checked]\n"
              "  N5 -\n"
              "  Nonames1 No names\n"
              "  N6 -\n"
              "  CloseMenuItem Close [Esc]\n"
              "  N18 -\n"
              "  OutlineSelected1 Outline selected control [checked]\n"
              "  N19 -\n"
              "  WatchValues1 Watch values [checked]\n"
              "  Watches1 Watches...\n"
              "Properties1 Property &Filter\n"
              "  PresetFilter1 Preset Filters...\n"
              "    CommonProperties1 Common Properties [radio 1]\n"
              "    Simpleproperties1 Simple properties [radio 1]\n"
              "    Complexproperies1 Complex properies [radio 1]\n"
              "    ClassesProperties1 Classes Properties [radio 1]\n"
              "  N4 -\n"
              "  Integers1 Integers [Ctrl+I] [img 1]\n"
              "  Floats2 Floats [Ctrl+F] [img 4]\n"
              "  Floats1 Strings [Ctrl+S] [img 5] [checked]\n"
              "  Characters1 Characters [Ctrl+C] [img 2]\n"
              "  N1 -\n"
              "  Enumerations1 Enumerations [Ctrl+E] [img 3]\n"
              "  Sets1 Sets [Ctrl+T] [img 6]\n"
              "  Arrays1 Arrays [Ctrl+A] [img 13]\n"
              "  N2 -\n"
              "  Classes1 Classes [Ctrl+L] [img 7] [checked]\n"
              "  Methods1 Methods [Ctrl+M] [img 8] [checked]\n"
              "  N3 -\n"
              "  Records1 Records [Ctrl+R] [img 14]\n"
              "  Variants1 Variants [Ctrl+V] [img 12] [checked]\n"
              "  Unknowns1 Unknowns [Ctrl+U] [img 0]\n"
              "  Interfaces1 Interfaces [Ctrl+I] [img 15]\n"
              "Actions1 Actions\n"
              "  Refresh1 Refresh [img 23]\n"
              "  N11 -\n"
              "  GotoSource1 Goto Object [img 17]\n"
              "  Goback1 Go back [img 21]\n"
              "  N8 -\n"
              "  Classhiearchy1 Class hierarchy [img 22]\n"
              "  N10 -\n"
              "  ViewPropInfo2 View PropInfo\n"
              "  N14 -\n"
              "  Find1 Find... [F3] [img 24]\n"
              "  N17 -\n"
              "  PickControl1 Pick control [Ctrl+P] [img 25]\n"
              "  N20 -\n"
              "  TakeSnapshot1 Take snapshot\n"
              "  CompareSnapshot1 Compare with snapshot\n"
              "  SaveSnapshot1 Save snapshot...\n"
              "  OpenSnapshot1 Open snapshot...\n"
              "Help1 Help\n"
              "  About1 About\n");
    // The three popup menus are joined with no mark between them. An item that moved from the end
    // of one to the start of the next would leave this text the same.
    EXPECT_EQ(DumpMenu(view.PopupMenu1->GetItems()) + DumpMenu(view.PopupMenu2->GetItems()) +
                  DumpMenu(view.PopupMenu3->GetItems()),
              "Refresh2 Refresh [img 23]\n"
              "N12 -\n"
              "GoToReference1 Goto Object [img 17]\n"
              "N9 -\n"
              "ViewPropInfo1 View PropInfo\n"
              "Classhierarchy1 Class hierarchy [img 22]\n"
              "N15 -\n"
              "Findreferences1 Find references\n"
              "Copy1 Copy [Ctrl+Ins]\n"
              "Copyall1 Copy all\n"
              "N21 -\n"
              "Watch1 Watch\n"
              "SelectAll1 Select &All\n"
              "CearAll1 &Cear All\n"
              "Refresh3 Refresh [img 23]\n"
              "N13 -\n"
              "Goback2 Go back [img 21]\n"
              "N7 -\n"
              "ClassInharitance1 Class hierarchy [img 22]\n"
              "N16 -\n"
              "Findreferences2 Find references\n"
              "Copy2 Copy [Ctrl+Ins]\n"
              "Copyall2 Copy all\n");
    // ObjectsView1 is the View heading of the main menu itself, yet it has the handler that the
    // four actions showing or hiding kinds of nodes have. The handler therefore also runs with a
    // sender that is not one of those actions.
    EXPECT_EQ(HandlerName(&view, view.ObjectsView1->OnClick.AsMethod()), "ViewControlsActionExecute");
    EXPECT_EQ(HandlerName(&view, view.CloseMenuItem->OnClick.AsMethod()), "CloseMenuItemClick");
    EXPECT_EQ(HandlerName(&view, view.About1->OnClick.AsMethod()), "About1Click");
    EXPECT_EQ(HandlerName(&view, view.SelectAll1->OnClick.AsMethod()), "SelectAll1Click");
    EXPECT_EQ(HandlerName(&view, view.CearAll1->OnClick.AsMethod()), "CearAll1Click");
    // The main menu and the popup menus are of different classes, and a braced list in a range-for
    // needs one type for all its elements, hence the casts to the common base.
    for (TMenu* menu : {static_cast<TMenu*>(view.MainMenu1), static_cast<TMenu*>(view.PopupMenu1),
                        static_cast<TMenu*>(view.PopupMenu3)})
        EXPECT_EQ(menu->GetImages(), view.ImageList1) << menu->GetName().str();
    EXPECT_EQ(view.PopupMenu2->GetImages(), nullptr);
}

// Adds nothing to ViewerTest. It gives the tests of the window a suite name of their own; each
// gets a fresh window, already visible.
class ViewerWindowTest : public ViewerTest {};

// A hint is split at its "|": the part before it is for the tool tip, the part after it for the
// status bar.
TEST_F(ViewerWindowTest, HintsGoShortToTheToolTipAndLongToTheStatusBar) {
    // Each case is the hovered component, the tool tip and the status text. "Integers|Show/hide
    // integer properties" splits in two, while "View Objects" has no bar and serves whole for
    // both. The two menu items give no tool tip, and the space after the bar in " Arrays, enums,
    // sets" is kept.
    const std::tuple<TComponent*, std::string, std::string> hovered[] = {
        {View->ToolButton1, "Integers", "Show/hide integer properties"},
        {View->ToolButton20, "View Objects", "View Objects"},
        {View->ViewControls1, "", "Controls"},  // its own hint, in place of the action's
        {View->Complexproperies1, "", " Arrays, enums, sets"},
    };
    for (const auto& [target, tip, status] : hovered) {
        Driver.Hover(target);
        // The hover is only posted by the driver; the hint is worked out when the message is
        // handled, so both texts must be read after this call.
        Application->ProcessMessages();
        EXPECT_EQ(Application->GetToolTip().str(), tip) << target->GetName().str();
        EXPECT_EQ(View->StatusBar1->GetSimpleText().str(), status) << target->GetName().str();
    }
}

TEST_F(ViewerWindowTest, TheSplitterResizesTheTreeAndTheListTakesTheRest) {
    // Read before the drag, since the width of the list depends on the size of the window, while
    // that of the tree is fixed by the form at 343.
    int listWidth = View->ListView1->GetWidth();
    Driver.DragSplitter(View->Splitter1, 57);  // rightwards by 57 pixels
    Application->ProcessMessages();
    // 343 from the form plus the 57 of the drag.
    EXPECT_EQ(View->TreeView1->GetWidth(), 400);
    // What the tree gains the list loses, so the two together keep their width.
    EXPECT_EQ(View->ListView1->GetWidth(), listWidth - 57);
}

TEST_F(ViewerWindowTest, TheCaptionAndTheRootNodeNameTheRootComponent) {
    // Nothing has been opened by the test yet, so this is what the fixture's own showing left.
    EXPECT_EQ(View->GetCaption(), "\"" + TPropsView::ComponentCaption(Application) + "\" : Published Properies")
        << "showing the window with no root opens it on Application";
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // that the caption begins with this text. The name after the class is left open.
    EXPECT_EQ(TPropsView::ComponentCaption(Application).str().rfind("TApplication* ", 0), 0u);
    // Both roots are locals and are destroyed before the fixture's View, so the viewer outlives
    // the root it showed last.
    TWindow named(nullptr, "Panel");
    TPart unnamed(nullptr);
    // A component without a name keeps the space after the star, so its caption ends in one.
    const std::tuple<TComponent*, std::string> roots[] = {{&named, "TWindow* Panel"}, {&unnamed, "TPart* "}};
    for (const auto& [root, caption] : roots) {
        Open(root);
        EXPECT_EQ(View->GetCaption(), "\"" + caption + "\" : Published Properies");
        // Only the first line is compared, as the folders below the root depend on its class. For
        // the unnamed part the line is "TPart*  [img 7]" with two spaces, one from the caption and
        // one before the mark.
        EXPECT_EQ(Tree().substr(0, Tree().find('\n')), caption + " [img 7]");
    }
}

TEST_F(ViewerWindowTest, AFailingBuildShowsItsMessageOnceAndKeepsASortedPartialTree) {
    // The order of these three matters: the build takes the components as they were created, so
    // Zed is in the tree when Broken fails and Able is not reached. As locals they are destroyed
    // before Root, their owner, and take themselves off its list, so Root does not delete them.
    TPart zed(&Root, "Zed");
    TBroken broken(&Root);
    TPart notReached(&Root, "Able");
    std::vector<std::string> messages;
    // The message box holds up Open until it is closed, so Open has to run inside RunModal, which
    // hands over the box for its text and then presses Escape. Comparing the whole vector checks
    // the number of messages along with the text.
    RunModal([&] { Open(&Root); }, [&](TCustomForm* box) { messages.push_back(MessageText(box)); });
    EXPECT_EQ(messages, std::vector<std::string>{"not connected"});
    // Zed was added first but stands after Broken, so the sorting was done in spite of the
    // failure. Broken keeps its node and the folder it had got so far.
    EXPECT_EQ(Tree(),
              "TPart* Root [img 7]\n"
              "  Components [img 16] [collapsed]\n"
              "    TBroken* Broken [img 7] [collapsed]\n"
              "      Objects [img 18]\n"
              "    TPart* Zed [img 7]\n"
              "  Controls [img 20]\n");
    // The build brackets its work with BeginUpdate and EndUpdate; if the failure skipped the
    // second, the tree would stay locked and stop repainting.
    EXPECT_FALSE(View->TreeView1->GetItems()->IsUpdating());
}

TEST_F(ViewerWindowTest, ActivationWithARootOnlyRepaintsTheList) {
    Open(&Root);
    // The pointer is kept to be compared at the end: a rebuild frees the nodes and makes new ones.
    TTreeNode* root = Node("TPart* Root");
    unsigned paints = View->ListView1->PaintRequests();
    // The About box takes the activation from the viewer, and closing it gives it back, which runs
    // FormActivate with a root already set.
    TModalRun about = RunModal([&] { View->About1->Click(); });
    EXPECT_EQ(about.Opened, "TAboutBox");
    // The test asks for more requests than before and not for an exact number, since other things,
    // such as uncovering the window, may ask for a repaint too.
    EXPECT_GT(View->ListView1->PaintRequests(), paints) << "activated again when the box closed";
    EXPECT_EQ(Node("TPart* Root"), root) << "no rebuild";
}

// A plain TEST without the fixture, whose window is already visible: ShowFor starts a modal loop
// only for a window that is hidden.
TEST(ViewerModal, ClosingEndsTheLoopAndShowingAgainRebuildsButKeepsTheFilters) {
    // Declared before the view, so that the view is destroyed first and its root is still there at
    // that time.
    TPart root(nullptr, "Root");
    TPropsView view(nullptr);
    // Each way of closing goes with the text that names it in a failure. The functions take the
    // driver as an argument because a new one is made for each round.
    const std::pair<const char*, std::function<void(THeadlessDriver&)>> closes[] = {
        {"Esc", [](THeadlessDriver& d) { d.Key(VK_ESCAPE); }},
        {"the Close item", [&](THeadlessDriver& d) { d.ChooseMenu(view.CloseMenuItem); }},
        {"the close box", [&](THeadlessDriver& d) { d.CloseForm(&view); }},
    };
    for (const auto& [how, close] : closes) {
        // Starts as true and is set to false by the second step, which gets its turn only if the
        // loop is still running after the first step closed the window.
        bool closed = true;
        std::string shown;
        // A new driver for each round: when the window closes as it should, the second step is
        // left over, and it must not run in the next showing.
        THeadlessDriver driver;
        driver
            .Then([&](THeadlessDriver& d) {
                EXPECT_TRUE(view.IsModal());
                // Taken before ShowFor is called again below, so it is the tree that the outer,
                // modal call built.
                shown = DumpTree(view.TreeView1);
                view.IntegerAction->Execute();
                view.ShowFor(&root);  // visible: rebuilds and returns, no second loop
                close(d);
            })
            .Then([&](THeadlessDriver&) { closed = false; });
        // Does not return until a step closes the window, which is why the steps are queued before
        // it.
        view.ShowFor(&root);
        EXPECT_TRUE(closed) << how;
        EXPECT_FALSE(view.GetVisible()) << how;
        // The root owns nothing yet, so its node is the whole tree.
        EXPECT_EQ(shown, "TPart* Root [img 7]\n") << how;
    }
    // The action starts unchecked, so the three rounds leave it on, off and on again.
    EXPECT_TRUE(view.IntegerAction->GetChecked()) << "toggled three times, kept between showings";
    // Created after the last showing, so its node can be found only if the next one builds the
    // tree anew.
    TPart later(&root, "Later");
    THeadlessDriver driver;
    driver.Then([&](THeadlessDriver& d) {
        // An EXPECT and not an ASSERT: a failing ASSERT would leave the step before the Escape
        // below, and the modal loop would go on with nothing to end it.
        EXPECT_NE(FindNode(view.TreeView1, "TPart* Root|Components|TPart* Later"), nullptr);
        d.Key(VK_ESCAPE);
    });
    view.ShowFor(&root);
}

}  // namespace
