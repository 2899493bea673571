// A graph whose shared plain objects make the tree explode: each of 40
// objects holds the next through both of its properties, 2^40 paths. The
// build stops at the node budget with a message, and the partial tree is
// sorted, expanded at its root and usable: selecting, Goto Object, Go back
// and Refresh of the list all work on it.
#include "tests/viewer/ViewerFixture.h"

namespace {

constexpr int Objects = 40;

class ExplosionTest : public ViewerTest {
protected:
    ExplosionTest() : Links(Objects) {
        for (int i = 0; i + 1 < Objects; ++i) Links[i].First = Links[i].Second = &Links[i + 1];
        Root.Link = &Links[0];
    }

    // Runs a command that rebuilds the tree; returns the messages it showed.
    std::vector<std::string> Rebuilding(const std::function<void()>& command) {
        std::vector<std::string> messages;
        TModalRun run = RunModal(command, [&](TCustomForm* box) { messages.push_back(MessageText(box)); });
        EXPECT_TRUE(run.ClosedByKey);
        return messages;
    }

    std::vector<TLink> Links;
};

TEST_F(ExplosionTest, StopsAtTheBudgetWithAMessageAndLeavesAUsableSortedTree) {
    const std::string budget = "The object tree stops at " + std::to_string(TCObjectTree::MaxTreeNodes) +
                               " nodes: the objects reach further than it may show";
    EXPECT_EQ(Rebuilding([&] { Open(&Root); }), std::vector<std::string>{budget});
    TTreeNodes* nodes = View->TreeView1->GetItems();
    EXPECT_EQ(nodes->GetCount(), TCObjectTree::MaxTreeNodes);
    EXPECT_FALSE(nodes->IsUpdating());
    TTreeNode* root = nodes->GetFirstNode();
    EXPECT_TRUE(root->GetExpanded());
    for (int i = 0; i < nodes->GetCount(); ++i)
        for (TTreeNode* n = nodes->GetNodeFromIndex(i)->GetFirstChild(); n && n->GetNextSibling();
             n = n->GetNextSibling())
            ASSERT_LE(CompareText(n->GetText(), n->GetNextSibling()->GetText()), 0) << "unsorted below node " << i;

    // The deepest node can be shown; the first object's rows lead to the
    // home of the second, the first of its nodes in absolute order.
    TTreeNode* deep = root;
    while (deep->GetFirstChild()) deep = deep->GetFirstChild();
    Click(deep);
    EXPECT_EQ(View->TreeView1->GetSelected(), deep);
    TTreeNode* link = Node("TPart* Root|Objects|TObject* Link");
    Click(link);
    ASSERT_EQ(View->ListView1->GetItems()->GetCount(), 2) << List();
    TListItem* first = Row("First");
    auto* target = static_cast<TTreeNode*>(first->GetData());
    EXPECT_EQ(target, Node("TPart* Root|Objects|TObject* Link|Objects|TObject* First"));
    Click(first);
    View->GotoSourceAction->Execute();
    EXPECT_EQ(View->TreeView1->GetSelected(), target);
    View->GoBackAction->Execute();
    EXPECT_EQ(View->TreeView1->GetSelected(), link);

    View->ListView1->SetFocus();
    View->RefreshAction->Execute();
    EXPECT_EQ(View->ListView1->GetItems()->GetCount(), 2) << "the list refilled";
}

}  // namespace
