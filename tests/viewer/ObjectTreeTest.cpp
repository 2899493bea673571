// The object tree: folders and their images, references, the view
// switches, plain objects at any depth and in cycles, home nodes.
#include "tests/viewer/ViewerFixture.h"

namespace {

class ObjectTreeTest : public ViewerTest {};

// Captions under Objects depend on what is held: a component shows its name, a plain object its
// property, so link.First reads "TObject* Alpha" and link.Second "TObject* Second". Navy marks a
// component whose owner is not the holder: Alpha is navy below Link but not directly below Root's
// Objects, as Root owns it.
TEST_F(ObjectTreeTest, ListsOwnedComponentsControlsAndObjectsInFoldersAndMarksReferences) {
    TPart alpha(&Root, "Alpha");
    TWindow panel(&Root, "Panel");
    TGadget caption(&Root, "Caption");
    TLink link, empty;
    Root.Link = &link;
    Root.Other = &alpha;  // held by its own owner: no reference
    link.First = &alpha;  // held by an object that does not own it
    link.Second = &empty;
    alpha.Link = &panel;  // a component reached through a property stays a leaf
    Open(&Root);
    EXPECT_EQ(Tree(),
              "TPart* Root [img 7]\n"
              "  Components [img 16] [collapsed]\n"
              "    TPart* Alpha [img 7] [collapsed]\n"
              "      Objects [img 18] [collapsed]\n"
              "        TObject* Panel [img 7] [navy]\n"
              "  Controls [img 20] [collapsed]\n"
              "    TGadget* Caption [img 19] [collapsed]\n"
              "      Objects [img 18] [collapsed]\n"
              "        TFont* Font [img 7]\n"
              "    TWindow* Panel [img 20] [collapsed]\n"
              "      Objects [img 18] [collapsed]\n"
              "        TFont* Font [img 7]\n"
              "  Objects [img 18] [collapsed]\n"
              "    TObject* Alpha [img 7]\n"
              "    TObject* Link [img 7] [collapsed]\n"
              "      Objects [img 18] [collapsed]\n"
              "        TObject* Alpha [img 7] [navy]\n"
              "        TObject* Second [img 7]\n");
}

// Root owns a named and an unnamed component and a windowed control; the
// named component owns an unnamed component and a control; a plain object
// without objects of its own hangs off the root.
class ViewSwitchTest : public ObjectTreeTest {
protected:
    // Members are built in this order and destroyed in reverse, so Alpha exists before what it
    // owns and outlives it. An owner frees the components it still has, which must not happen to
    // members of the fixture.
    TPart Alpha{&Root, "Alpha"};
    TPart Anonymous{&Root};
    TPart AlphasAnonymous{&Alpha};
    TGadget Inner{&Alpha, "Inner"};
    TWindow Panel{&Root, "Panel"};
    TLink Plain;
    // The member initializers have already run here, so Open sees the whole ownership tree. Link
    // must be set before Open to appear in it.
    ViewSwitchTest() {
        Root.Link = &Plain;
        Open(&Root);
    }
};

TEST_F(ViewSwitchTest, EachSwitchDecidesWhatTheRebuiltTreeShows) {
    // Tree() indents by two spaces a level, with Root at level zero. Inner stands at level four,
    // below Components, Alpha and Controls, hence eight spaces; Panel stands at level two, hence
    // four.
    const std::string innerWithFont =
        "        TGadget* Inner [img 19] [collapsed]\n"
        "          Objects [img 18] [collapsed]\n"
        "            TFont* Font [img 7]\n";
    const std::string panelWithFont =
        "    TWindow* Panel [img 20] [collapsed]\n"
        "      Objects [img 18] [collapsed]\n"
        "        TFont* Font [img 7]\n";
    // Toggled is relative to the form's start, with Objects, Components and Controls on and No
    // names off. Alpha shows how folders vanish: with Controls off it loses Inner, its unnamed
    // component is hidden too, and it becomes a leaf.
    const struct {
        const char* Switches;
        std::vector<TAction * TPropsView::*> Toggled;
        std::string Tree;
    } cases[] = {
        {"as the form starts: unnamed components and empty folders left out",
         {},
         "TPart* Root [img 7]\n"
         "  Components [img 16] [collapsed]\n"
         "    TPart* Alpha [img 7] [collapsed]\n"
         "      Controls [img 20] [collapsed]\n" +
             innerWithFont + "  Controls [img 20] [collapsed]\n" + panelWithFont +
             "  Objects [img 18] [collapsed]\n"
             "    TObject* Link [img 7]\n"},
        {"No names on: unnamed components are captioned by their class",
         {&TPropsView::ViewNonamesAction},
         "TPart* Root [img 7]\n"
         "  Components [img 16] [collapsed]\n"
         "    TPart*  [img 7]\n"
         "    TPart* Alpha [img 7] [collapsed]\n"
         "      Components [img 16] [collapsed]\n"
         "        TPart*  [img 7]\n"
         "      Controls [img 20] [collapsed]\n" +
             innerWithFont + "  Controls [img 20] [collapsed]\n" + panelWithFont +
             "  Objects [img 18] [collapsed]\n"
             "    TObject* Link [img 7]\n"},
        {"Controls off: controls go with all below them and fall back nowhere",
         {&TPropsView::ViewControlsAction},
         "TPart* Root [img 7]\n"
         "  Components [img 16] [collapsed]\n"
         "    TPart* Alpha [img 7]\n"
         "  Objects [img 18] [collapsed]\n"
         "    TObject* Link [img 7]\n"},
        {"Components and Controls off: the root's objects alone",
         {&TPropsView::ViewComponentsAction, &TPropsView::ViewControlsAction},
         "TPart* Root [img 7]\n"
         "  Objects [img 18] [collapsed]\n"
         "    TObject* Link [img 7]\n"},
        {"Objects off: no Objects folder anywhere, plain objects not shown",
         {&TPropsView::ViewClassesAction},
         "TPart* Root [img 7]\n"
         "  Components [img 16] [collapsed]\n"
         "    TPart* Alpha [img 7] [collapsed]\n"
         "      Controls [img 20] [collapsed]\n"
         "        TGadget* Inner [img 19]\n"
         "  Controls [img 20] [collapsed]\n"
         "    TWindow* Panel [img 20]\n"},
    };
    // Executing the actions a second time flips them back, so each case starts from the form's
    // first state.
    for (const auto& c : cases) {
        for (auto action : c.Toggled) (View.get()->*action)->Execute();
        EXPECT_EQ(Tree(), c.Tree) << c.Switches;
        for (auto action : c.Toggled) (View.get()->*action)->Execute();
    }
}

TEST_F(ViewSwitchTest, SwitchesToggleThroughTheirMenuItemsButTheViewMenuItselfDoesNothing) {
    // A rebuild would replace the nodes, so the same pointer after the menu opens stands for a
    // tree left alone.
    TTreeNode* rootBefore = Node("TPart* Root");
    Driver.ChooseMenu(View->ObjectsView1);
    Application->ProcessMessages();
    EXPECT_EQ(View->TreeView1->GetItems()->GetFirstNode(), rootBefore) << "opening the View menu rebuilt the tree";
    for (TAction* action : {View->ViewClassesAction, View->ViewComponentsAction, View->ViewControlsAction})
        EXPECT_TRUE(action->GetChecked()) << action->GetName().str();
    EXPECT_FALSE(View->ViewNonamesAction->GetChecked());

    Driver.ChooseMenu(View->Nonames1);
    Application->ProcessMessages();
    EXPECT_TRUE(View->ViewNonamesAction->GetChecked());
    EXPECT_TRUE(View->Nonames1->GetChecked()) << "the item shows its action's state";
    // The path ends in a space because an unnamed component's caption is its class, the star, a
    // space and an empty name.
    EXPECT_NE(FindNode(View->TreeView1, "TPart* Root|Components|TPart* "), nullptr) << Tree();
}

TEST_F(ObjectTreeTest, PlainObjectsExpandAtAnyDepthOnceAPathWouldRepeatItself) {
    TLink a, b, c, leaf;
    Root.Link = &a;
    Root.Other = &a;  // shared: each holder gets the whole branch
    a.First = &b;
    a.Second = &a;  // holds itself
    b.First = &a;   // and a cycle through b
    b.Second = &c;
    c.Second = &leaf;
    Open(&Root);
    // The branch below a, traced: First is b, whose own First is a again, already above on the
    // path and so a leaf, and whose Second is c, which opens to show leaf. Last comes a's Second,
    // which is a once more and a leaf for the same reason.
    const std::string branch =
        "      Objects [img 18] [collapsed]\n"
        "        TObject* First [img 7] [collapsed]\n"
        "          Objects [img 18] [collapsed]\n"
        "            TObject* First [img 7]\n"
        "            TObject* Second [img 7] [collapsed]\n"
        "              Objects [img 18] [collapsed]\n"
        "                TObject* Second [img 7]\n"
        "        TObject* Second [img 7]\n";
    // Repeats are judged along one path, not across the tree, so a unfolds in full below both Link
    // and Other.
    EXPECT_EQ(Tree(),
              "TPart* Root [img 7]\n"
              "  Objects [img 18] [collapsed]\n"
              "    TObject* Link [img 7] [collapsed]\n" +
                  branch + "    TObject* Other [img 7] [collapsed]\n" + branch);
}

TEST_F(ObjectTreeTest, HomeNodesAreFoundInTheSortedOrderAndNeverAmongReferences) {
    TPart zed(&Root, "Zed");
    // With no owner it belongs in no Components folder, so zed's property is the sole way it gets
    // into the tree.
    TPart stranger(nullptr, "Stranger");
    TLink shared;
    Root.Other = &shared;  // added before Zed's branch, sorted after it
    zed.Link = &shared;
    zed.Other = &stranger;  // shown only as a reference
    Open(&Root);

    EXPECT_EQ(View->FindObjectNode(&Root), Node("TPart* Root"));
    EXPECT_EQ(View->FindObjectNode(&zed), Node("TPart* Root|Components|TPart* Zed"));
    // Two nodes show shared; the one below Zed comes first because Components sorts before
    // Objects.
    EXPECT_EQ(View->FindObjectNode(&shared), Node("TPart* Root|Components|TPart* Zed|Objects|TObject* Link"));
    EXPECT_EQ(View->FindObjectNode(&stranger), nullptr);

    TTreeNode* zedNode = Node("TPart* Root|Components|TPart* Zed");
    // OwnerObject is the nearest object node above, with folders skipped: from Zed's Link the step
    // passes Objects and lands on Zed. The root has nothing above it and gives null.
    const struct {
        const char* Path;
        bool Reference;
        TTreeNode* OwnerObject;
    } nodes[] = {
        {"TPart* Root", false, nullptr},
        {"TPart* Root|Components", false, Node("TPart* Root")},
        {"TPart* Root|Components|TPart* Zed", false, Node("TPart* Root")},
        {"TPart* Root|Components|TPart* Zed|Objects|TObject* Link", false, zedNode},
        {"TPart* Root|Components|TPart* Zed|Objects|TObject* Stranger", true, zedNode},
        {"TPart* Root|Objects|TObject* Other", false, Node("TPart* Root")},
    };
    for (const auto& n : nodes) {
        TTreeNode* node = Node(n.Path);
        EXPECT_EQ(View->IsReferenceNode(node), n.Reference) << n.Path;
        EXPECT_EQ(View->OwnerObjectNode(node), n.OwnerObject) << n.Path;
    }
}

// alpha has a node under Components and another under Root's Objects. With the first hidden the
// second serves as its home, since Root owns alpha and that node is no reference.
TEST_F(ObjectTreeTest, HiddenHomeFallsBackToTheOwnersObjectsFolder) {
    TPart alpha(&Root, "Alpha");
    Root.Link = &alpha;
    Open(&Root);
    // Execute rebuilds the tree, so the expected node is looked up afterwards; a pointer taken
    // earlier would be stale.
    View->ViewComponentsAction->Execute();
    EXPECT_EQ(View->FindObjectNode(&alpha), Node("TPart* Root|Objects|TObject* Alpha"));
}

}  // namespace
