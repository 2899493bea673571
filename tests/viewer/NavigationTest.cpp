// Goto Object and Go back, the one-place memory between them, and navy for
// the reference nodes and the rows that can be followed.
#include "tests/viewer/ViewerFixture.h"

namespace {

// Alpha's home sits in a branch the first build leaves collapsed; Kinds
// holds it, and Beta holds Kinds.
class NavigationTest : public ViewerTest {
protected:
    // Wired before the build, so that Beta leads to Kinds and Kinds to Alpha: two jumps in a row,
    // as the tests of Go back need.
    NavigationTest() {
        Kinds.FTarget = &Alpha;
        Beta.Link = &Kinds;
        Open(&Root);
    }

    bool Enabled(TAction* action) {
        action->Update();
        return action->GetEnabled();
    }
    TTreeNode* Selected() const { return View->TreeView1->GetSelected(); }
    // Follows the row with that caption from the node at the path.
    void Follow(const std::string& path, const std::string& row) {
        // The click on the node fills the list; only then is there a row to look up.
        Click(Node(path));
        Click(Row(row));
        // A failed assertion leaves Follow alone, not the test that called it.
        ASSERT_TRUE(Enabled(View->GotoSourceAction)) << row;
        Driver.ChooseMenu(View->GotoSource1);
        // Messages are handled before returning, so callers may check the selection straight away.
        Application->ProcessMessages();
    }

    // Alpha belongs to Zed, not to Root, which puts its home one folder deeper than the others.
    // Zed is declared first and so outlives it.
    TPart Zed{&Root, "Zed"};
    TPart Alpha{&Zed, "Alpha"};
    TPart Beta{&Root, "Beta"};
    TKinds Kinds{&Root};
    const std::string KindsPath = "TPart* Root|Components|TKinds* Kinds";
    const std::string AlphaPath = "TPart* Root|Components|TPart* Zed|Components|TPart* Alpha";
    const std::string BetaPath = "TPart* Root|Components|TPart* Beta";
};

TEST_F(NavigationTest, GotoObjectJumpsIntoACollapsedBranchAndGoBackReturnsOnce) {
    // Without this the visibility check after the jump would prove nothing about opening the
    // branch.
    ASSERT_FALSE(Node(AlphaPath)->IsVisible());
    EXPECT_FALSE(Enabled(View->GoBackAction));
    Follow(KindsPath, "Target");
    EXPECT_EQ(Selected(), Node(AlphaPath));
    EXPECT_TRUE(Selected()->IsVisible());
    EXPECT_EQ(List(),
              "Link | NULL | TObject | Class [img 7]\n"
              "Name | Alpha | AnsiString | LString [img 10]\n"
              "Other | NULL | TObject | Class [img 7]\n");
    ASSERT_TRUE(Enabled(View->GoBackAction));

    Driver.ChooseMenu(View->Goback1);
    Application->ProcessMessages();
    EXPECT_EQ(Selected(), Node(KindsPath));
    EXPECT_NE(Row("Target"), nullptr) << "the list shows the node gone back to";
    // Going back uses up the one remembered place; it does not remember Alpha in turn.
    EXPECT_FALSE(Enabled(View->GoBackAction));
}

TEST_F(NavigationTest, GoBackReturnsToTheNodeBeforeTheLastJumpWhateverWasSelectedSince) {
    Follow(BetaPath, "Link");
    EXPECT_EQ(Selected(), Node(KindsPath));
    // The first jump already filled the list with the rows of Kinds, so the next can be followed
    // from there. The memory held Beta after the first jump and holds Kinds after this one; the
    // click on Root changes nothing in it.
    Click(Row("Target"));
    Driver.ChooseMenu(View->GotoSource1);
    Application->ProcessMessages();
    EXPECT_EQ(Selected(), Node(AlphaPath));
    Click(Node("TPart* Root"));

    View->GoBackAction->Execute();
    EXPECT_EQ(Selected(), Node(KindsPath)) << "the node selected just before the second jump";
    // Beta, where the first jump began, was overwritten and not stacked beneath Kinds.
    EXPECT_FALSE(Enabled(View->GoBackAction));
}

TEST_F(NavigationTest, GotoObjectIsDisabledForARowThatLeadsNowhere) {
    // Has no owner, so no Components folder under Root gives it a home, even though Beta's Other
    // points at it.
    TPart stranger(nullptr, "Stranger");
    Kinds.FNothing = nullptr;
    Beta.Other = &stranger;
    const std::pair<std::string, std::string> rows[] = {
        {KindsPath, "Name"},     // not class-typed
        {KindsPath, "Nothing"},  // holds no object
        {BetaPath, "Other"},     // an object without a home node
    };
    for (const auto& [path, caption] : rows) {
        // Each rebuild frees the old nodes, which is why the cases hold paths and look their nodes
        // up afresh.
        View->ShowFor(&Root);  // Beta's Other is wired after the first build
        Click(Node(path));
        Click(Row(caption));
        EXPECT_FALSE(Enabled(View->GotoSourceAction)) << caption;
        TTreeNode* before = Selected();
        // Calling the handler directly goes past the disabled action, so the handler itself has to
        // find that the row leads nowhere.
        View->GotoSourceActionExecute(View->GotoSourceAction);
        EXPECT_EQ(Selected(), before) << caption;
    }
    Click(Node(KindsPath));
    EXPECT_FALSE(Enabled(View->GotoSourceAction)) << "no row selected";
}

TEST_F(NavigationTest, AJumpFromNoSelectionLeavesNothingToGoBackTo) {
    Click(Node(KindsPath));
    Click(Row("Target"));
    // The selected row still gives the jump its target, while there is no tree node to remember as
    // its start.
    View->TreeView1->SetSelected(nullptr);  // the list keeps its rows
    View->GotoSourceAction->Execute();
    EXPECT_EQ(Selected(), Node(AlphaPath));
    EXPECT_FALSE(Enabled(View->GoBackAction));
}

TEST_F(NavigationTest, ARebuildForgetsTheNodeToGoBackTo) {
    // Three ways to the same end: the nodes are freed and made again, so a remembered pointer
    // would dangle.
    const std::pair<const char*, std::function<void()>> rebuilds[] = {
        {"Refresh with the tree focused", [&] { View->RefreshAction->Execute(); }},
        {"a view switch", [&] { View->ViewNonamesAction->Execute(); }},
        {"ShowFor", [&] { View->ShowFor(&Root); }},
    };
    for (const auto& [how, rebuild] : rebuilds) {
        // Every turn needs a fresh jump, or Go back would be disabled for want of a place and not
        // because of the rebuild.
        Follow(KindsPath, "Target");
        // Follow leaves the list focused, and there Refresh would only refill the list and keep
        // the tree.
        View->TreeView1->SetFocus();
        rebuild();
        EXPECT_FALSE(Enabled(View->GoBackAction)) << how;
        View->GoBackActionExecute(View->GoBackAction);  // must not touch a freed node
        EXPECT_EQ(Selected(), nullptr) << how;
    }
}

TEST_F(NavigationTest, ReferencesAreNavyInTheTreeUnlessSelectedAndInTheListAlways) {
    Click(Node(BetaPath));
    Click(Row("Link"));
    // Alpha and Kinds each appear twice: black at home under Components, navy under the Objects
    // folder of whatever holds them.
    EXPECT_EQ(Tree(),
              "TPart* Root [img 7]\n"
              "  Components [img 16]\n"
              "    TKinds* Kinds [img 7] [collapsed]\n"
              "      Objects [img 18] [collapsed]\n"
              "        TObject* Alpha [img 7] [navy]\n"
              "    TPart* Beta [img 7] [selected] [collapsed]\n"
              "      Objects [img 18] [collapsed]\n"
              "        TObject* Kinds [img 7] [navy]\n"
              "    TPart* Zed [img 7] [collapsed]\n"
              "      Components [img 16] [collapsed]\n"
              "        TPart* Alpha [img 7]\n");
    // The Link row is selected and navy at once, unlike a tree node, which loses the navy when
    // selected. Other holds NULL, so it cannot be followed and stays plain.
    EXPECT_EQ(List(),
              "Link | Kinds | TObject | Class [img 7] [selected] [navy] [-> TKinds* Kinds]\n"
              "Name | Beta | AnsiString | LString [img 10]\n"
              "Other | NULL | TObject | Class [img 7]\n");
    Click(Node("TPart* Root|Components|TPart* Beta|Objects|TObject* Kinds"));
    // The dump puts both marks on one line when a node has both, so the search for that text must
    // come back empty.
    EXPECT_EQ(DumpTree(View->TreeView1).find("TObject* Kinds [img 7] [selected] [navy]"), std::string::npos)
        << "a selected reference keeps the selection colours";
}

}  // namespace
