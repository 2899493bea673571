// The property list: rows for the selected node's object under the type
// filters, the presets, Select All and Clear All, and Refresh.
#include <algorithm>

#include "tests/viewer/ViewerFixture.h"

namespace {

// The fixture opens the tree but selects nothing, so a test has to click a node before the list
// has rows.
class PropertyListTest : public ViewerTest {
protected:
    // Alpha and Kinds, though declared below, are built before this body runs. FTarget is set
    // before Open because building the tree reads it.
    PropertyListTest() {
        Kinds.FTarget = &Alpha;
        Open(&Root);
    }

    // Names come in display order, unsorted, so comparing the result checks the order of the rows
    // as well.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        TListItems* rows = View->ListView1->GetItems();
        for (int i = 0; i < rows->GetCount(); ++i) names.push_back(rows->GetItem(i)->GetCaption().str());
        return names;
    }
    std::vector<TAction*> FilterActions() const {
        return {View->UnknownAction,   View->IntegerAction, View->CharAction,  View->EnumAction,
                View->FloatAction,     View->StringAction,  View->SetAction,   View->ClassAction,
                View->MethodAction,    View->VariantAction, View->ArrayAction, View->RecordAction,
                View->InterfacesAction};
    }
    // The checked filter actions, and which preset item carries the radio mark.
    std::string FilterState() const {
        // A checked filter adds its caption and a space, and a marked preset follows a slash, as
        // in "Classes Methods / Classes Properties". With no filter checked just the slash part
        // remains. Two marked presets would both appear, so a broken radio group shows.
        std::string state;
        for (TAction* action : FilterActions())
            if (action->GetChecked()) state += action->GetCaption().str() + " ";
        for (int i = 0; i < View->PresetFilter1->GetCount(); ++i)
            if (View->PresetFilter1->GetItem(i)->GetChecked())
                state += "/ " + View->PresetFilter1->GetItem(i)->GetCaption().str();
        return state;
    }

    TPart Alpha{&Root, "Alpha"};
    TKinds Kinds{&Root};
};

// At the start Strings, Classes, Methods and Variants are checked, which gives these eight rows.
// Target links to Alpha's home under Components; Nothing holds null and gets no link.
TEST_F(PropertyListTest, SelectingANodeListsItsObjectsPropertiesUnderTheStartingFilter) {
    Click(Node("TPart* Root|Components|TKinds* Kinds"));
    EXPECT_EQ(List(),
              "Name | Kinds | AnsiString | LString [img 10]\n"
              "Nothing | NULL | TObject | Class [img 7]\n"
              "OnClick | Kinds::Clicked | TNotifyEvent | Method [img 8]\n"
              "Short | short | ShortString | String [img 5]\n"
              "Target | Alpha | TObject | Class [img 7] [navy] [-> TPart* Alpha]\n"
              "Text | text | AnsiString | LString [img 10]\n"
              "Value | 42 | Variant | Variant [img 12]\n"
              "Wide | wide | WideString | WString [img 11]\n");
}

// A folder node carries no object of its own, so the rows are those of the node above it, here
// Root.
TEST_F(PropertyListTest, AFolderShowsTheObjectAboveIt) {
    Click(Node("TPart* Root|Components"));
    EXPECT_EQ(List(),
              "Link | NULL | TObject | Class [img 7]\n"
              "Name | Root | AnsiString | LString [img 10]\n"
              "Other | NULL | TObject | Class [img 7]\n");
}

TEST_F(PropertyListTest, EachFilterShowsOrHidesItsKindsAndTheRowsStayInNameOrder) {
    Click(Node("TPart* Root|Components|TKinds* Kinds"));
    const std::vector<std::string> atStart = Names();
    // The names are the rows an action switches, whichever way: Floats is off at the start and
    // adds Ratio, Classes is on and takes away Nothing and Target.
    const std::pair<TAction * TPropsView::*, std::vector<std::string>> toggled[] = {
        {&TPropsView::UnknownAction, {"Opaque"}},
        {&TPropsView::IntegerAction, {"Big", "Count", "Tag"}},
        {&TPropsView::CharAction, {"Letter", "WideLetter"}},
        {&TPropsView::EnumAction, {"Flag"}},
        {&TPropsView::FloatAction, {"Ratio"}},
        {&TPropsView::StringAction, {"Name", "Short", "Text", "Wide"}},
        {&TPropsView::SetAction, {"Anchors"}},
        {&TPropsView::ClassAction, {"Nothing", "Target"}},
        {&TPropsView::MethodAction, {"OnClick"}},
        {&TPropsView::VariantAction, {"Value"}},
        {&TPropsView::ArrayAction, {"Cells", "DynCells"}},
        {&TPropsView::RecordAction, {"Box"}},
        {&TPropsView::InterfacesAction, {"Interface"}},
    };
    for (const auto& [member, kinds] : toggled) {
        TAction* action = View.get()->*member;
        action->Execute();
        const std::vector<std::string> now = Names();
        std::vector<std::string> changed;
        // The symmetric difference holds the names found in one list but not both, so it serves
        // added and removed rows alike. It needs both inputs sorted, which the rows' name order
        // provides.
        std::set_symmetric_difference(atStart.begin(), atStart.end(), now.begin(), now.end(),
                                      std::back_inserter(changed));
        EXPECT_EQ(changed, kinds) << action->GetName().str();
        EXPECT_TRUE(std::is_sorted(now.begin(), now.end())) << action->GetName().str();
        action->Execute();
        EXPECT_EQ(Names(), atStart) << action->GetName().str();
    }
    // The handler is called directly with a menu item as sender. The loop left this filter
    // unchecked, so a toggle would show.
    View->UnknownActionExecute(View->Unknowns1);
    EXPECT_FALSE(View->UnknownAction->GetChecked()) << "a sender that is no action changes nothing";
}

TEST_F(PropertyListTest, CtrlIReachesTheIntegersFilterOnly) {
    // Integers starts unchecked, so a shortcut handled twice would leave it unchecked again and
    // fail the test.
    Driver.Key('I', TShiftState{ssCtrl});
    Application->ProcessMessages();
    EXPECT_TRUE(View->IntegerAction->GetChecked());
    EXPECT_FALSE(View->InterfacesAction->GetChecked());
}

TEST_F(PropertyListTest, AFilterToggledWithoutASelectionChangesOnlyTheFilter) {
    View->FloatAction->Execute();
    EXPECT_TRUE(View->FloatAction->GetChecked());
    EXPECT_EQ(List(), "");
}

TEST_F(PropertyListTest, PresetsSetTheFilterAndTheRadioMarkFollowsTheLastChosen) {
    Click(Node("TPart* Root|Components|TKinds* Kinds"));
    View->SelectAll1Click(View->SelectAll1);  // every preset must clear what it does not want
    // State lists captions in the order of FilterActions, and Rows holds the properties of those
    // kinds: Enumerations, Sets and Arrays give Flag, Anchors, Cells and DynCells, here sorted by
    // name.
    const struct {
        TMenuItem* TPropsView::*Item;
        std::string State;
        std::vector<std::string> Rows;
    } presets[] = {
        {&TPropsView::Simpleproperties1,
         "Integers Characters Floats Strings / Simple properties",
         {"Big", "Count", "Letter", "Name", "Ratio", "Short", "Tag", "Text", "Wide", "WideLetter"}},
        {&TPropsView::Complexproperies1,
         "Enumerations Sets Arrays / Complex properies",
         {"Anchors", "Cells", "DynCells", "Flag"}},
        {&TPropsView::ClassesProperties1, "Classes Methods / Classes Properties", {"Nothing", "OnClick", "Target"}},
        {&TPropsView::CommonProperties1,
         "Integers Characters Enumerations Floats Strings Sets Classes Methods / Common Properties",
         {"Anchors", "Big", "Count", "Flag", "Letter", "Name", "Nothing", "OnClick", "Ratio", "Short", "Tag", "Target",
          "Text", "Wide", "WideLetter"}},
        // Chosen again while its action is still checked from the first round.
        {&TPropsView::Simpleproperties1,
         "Integers Characters Floats Strings / Simple properties",
         {"Big", "Count", "Letter", "Name", "Ratio", "Short", "Tag", "Text", "Wide", "WideLetter"}},
    };
    for (const auto& p : presets) {
        TMenuItem* item = View.get()->*p.Item;
        Driver.ChooseMenu(item);
        Application->ProcessMessages();
        EXPECT_EQ(FilterState(), p.State) << item->GetName().str();
        EXPECT_EQ(Names(), p.Rows) << item->GetName().str();
        EXPECT_TRUE(static_cast<TAction*>(item->GetAction())->GetChecked());
    }
}

TEST_F(PropertyListTest, SelectAllAndClearAllSetEveryFilterAndMarkCommonProperties) {
    Click(Node("TPart* Root|Components|TKinds* Kinds"));
    // SimpleAction is checked first so that Select All can be seen to leave it checked while the
    // radio mark moves to Common Properties.
    View->SimpleAction->Execute();
    Driver.RightClick(View->ToolBar1);
    Driver.ChooseMenu(View->SelectAll1);
    Application->ProcessMessages();
    EXPECT_EQ(FilterState(),
              "Unknowns Integers Characters Enumerations Floats Strings Sets Classes Methods Variants Arrays Records "
              "Interfaces / Common Properties");
    // The rows per filter in the toggle test add up to this: 1 + 3 + 2 + 1 + 1 + 4 + 1 + 2 + 1 + 1
    // + 2 + 1 + 1 = 21.
    EXPECT_EQ(Names().size(), 21u);
    EXPECT_TRUE(View->SimpleAction->GetChecked()) << "the presets' actions are left alone";
    EXPECT_FALSE(View->AllPropertiesAction->GetChecked());

    Driver.RightClick(View->ToolBar1);
    Driver.ChooseMenu(View->CearAll1);
    Application->ProcessMessages();
    EXPECT_EQ(FilterState(), "/ Common Properties");
    EXPECT_EQ(List(), "");
}

TEST_F(PropertyListTest, AnObjectWithoutAHomeNodeGivesItsRowNoLink) {
    // The tree is built while FTarget is Alpha, so neither stranger nor the hidden knob has a node
    // in it; the list reads the property afresh when Kinds is selected.
    TPart stranger(nullptr, "Stranger");
    TGadget knob(&Root, "Knob");
    const std::pair<TObject*, const char*> targets[] = {{&stranger, "Stranger"}, {&knob, "Knob"}};
    View->ViewControlsAction->Execute();  // hides Knob's home
    for (auto [target, name] : targets) {
        Kinds.FTarget = target;
        Click(Node("TPart* Root|Components|TKinds* Kinds"));
        EXPECT_EQ(Row("Target")->GetData(), nullptr) << name;
        // Moving the selection away makes the next click on Kinds a change, which refills the list
        // with the new target.
        Click(Node("TPart* Root"));
    }
}

TEST_F(PropertyListTest, RefreshRefillsTheFocusedListOrRebuildsTheTree) {
    TTreeNode* kinds = Node("TPart* Root|Components|TKinds* Kinds");
    Click(kinds);
    Kinds.FText = "changed";
    Driver.RightClick(View->ListView1);
    Driver.ChooseMenu(View->Refresh2);
    Application->ProcessMessages();
    EXPECT_EQ(View->TreeView1->GetSelected(), kinds) << "the tree is kept";
    EXPECT_EQ(Row("Text")->GetSubItems()->Get(0), "changed");

    // Created after the tree was built, so it shows up only through a rebuild, which also drops
    // the selection and with it the rows.
    TPart late(&Root, "Late");
    Driver.RightClick(View->TreeView1);
    Driver.ChooseMenu(View->Refresh3);
    Application->ProcessMessages();
    EXPECT_EQ(View->TreeView1->GetSelected(), nullptr);
    EXPECT_EQ(List(), "");
    EXPECT_NE(FindNode(View->TreeView1, "TPart* Root|Components|TPart* Late"), nullptr) << Tree();
}

// The getter raises twice, once while Open builds the tree and once while the click fills the
// list, and a message box reports it both times. The tree still has Broken's node after the first,
// which the second run needs for its click.
TEST_F(PropertyListTest, AFailingObjectReadEndsTheFillButClosesTheListsUpdate) {
    TBroken broken(&Root);
    std::string message;
    TModalRun built = RunModal([&] { Open(&Root); }, [&](TCustomForm* box) { message = MessageText(box); });
    EXPECT_EQ(message, "not connected") << "the tree build met the getter first";
    TModalRun filled = RunModal([&] { Click(Node("TPart* Root|Components|TBroken* Broken")); },
                                [&](TCustomForm* box) { message = MessageText(box); });
    // message still holds the text of the first box, so this check is what proves that a second
    // one opened.
    EXPECT_EQ(filled.Opened, "TMessageForm");
    EXPECT_EQ(message, "not connected");
    // BeginUpdate has to be matched by EndUpdate even when a read raises, or the list would stop
    // repainting.
    EXPECT_FALSE(View->ListView1->GetItems()->IsUpdating());
    EXPECT_EQ(View->ListView1->GetItems()->GetCount(), 1) << "the row of the failing property stays";
}

}  // namespace
