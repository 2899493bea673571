// The index of home nodes answers as a scan in absolute order does, and so
// does the viewer's FindObjectNode, whose index the build collects: on a
// sorted tree by hand, and for every object of generated graphs of each
// shape under several view switches; it follows a tree that changed,
// forgets one cleared, and one sorted after a lookup under a failed
// build's message box; and it keeps its room for the next tree.
#include "bench/graph/ObjectGraph.h"
#include "tests/viewer/ViewerFixture.h"
#include "viewer/ObjectNodeIndex.h"

namespace {

bool Anywhere(TTreeNode*) { return true; }

TEST(ObjectNodeIndex, FindsTheFirstHomeInAbsoluteOrderOfTheSortedTree) {
    TTreeView tree(nullptr);
    TTreeNodes* nodes = tree.GetItems();
    TLink shared, alone, nowhere;
    TTreeNode* root = nodes->AddChild(nullptr, "root");
    TTreeNode* late = nodes->AddChildObject(root, "b", &shared);
    TTreeNode* early = nodes->AddChildObject(root, "a", &shared);
    TTreeNode* only = nodes->AddChildObject(late, "c", &alone);
    tree.AlphaSort(true);

    TObjectNodeIndex index;
    EXPECT_EQ(index.Find(*nodes, &shared, Anywhere), early);
    EXPECT_EQ(index.Find(*nodes, &alone, Anywhere), only);
    EXPECT_EQ(index.Find(*nodes, &nowhere, Anywhere), nullptr);
    EXPECT_EQ(TObjectNodeIndex::Scan(*nodes, &shared, Anywhere), early);
    EXPECT_EQ(TObjectNodeIndex::Scan(*nodes, &nowhere, Anywhere), nullptr);
    EXPECT_EQ(index.Find(*nodes, &shared, [&](TTreeNode* node) { return node != early; }), early)
        << "built once: a later test is not asked";
    index.Clear();
    EXPECT_EQ(index.Find(*nodes, &shared, [&](TTreeNode* node) { return node != early; }), late);
}

TEST(ObjectNodeIndex, IndexesAgainATreeThatChangedSinceAndForgetsAClearedOne) {
    TTreeView tree(nullptr);
    TTreeNodes* nodes = tree.GetItems();
    TLink first, added;
    nodes->AddChildObject(nullptr, "first", &first);
    TObjectNodeIndex index;
    EXPECT_EQ(index.Find(*nodes, &added, Anywhere), nullptr);
    TTreeNode* node = nodes->AddChildObject(nullptr, "added", &added);
    EXPECT_EQ(index.Find(*nodes, &added, Anywhere), node);
    EXPECT_TRUE(index.Holds(*nodes, &added));
    // As many nodes as before, but not the same: the index must not read the deleted one.
    node->Delete();
    TTreeNode* again = nodes->AddChildObject(nullptr, "again", &added);
    EXPECT_EQ(index.Find(*nodes, &added, Anywhere), again);
    again->Delete();
    EXPECT_FALSE(index.Holds(*nodes, &added));

    nodes->Clear();
    index.Clear();
    EXPECT_EQ(index.Find(*nodes, &first, Anywhere), nullptr);
}

TEST(ObjectNodeIndex, ManyObjectsInOneTree) {
    TTreeView tree(nullptr);
    TTreeNodes* nodes = tree.GetItems();
    std::vector<TLink> links(5000);
    std::vector<TTreeNode*> made;
    for (TLink& link : links) made.push_back(nodes->AddChildObject(nullptr, "n", &link));
    TObjectNodeIndex index;
    for (std::size_t i = 0; i < links.size(); ++i) ASSERT_EQ(index.Find(*nodes, &links[i], Anywhere), made[i]);
}

// The index keeps its room from one tree to the next, which is most often
// the same tree built again: that takes no more room, nor a fresh array to
// be faulted in; a tree that needs less than half of it gives the rest back.
TEST(ObjectNodeIndex, KeepsItsRoomForTheNextTreeAndGivesBackWhatASmallOneLeaves) {
    std::vector<TLink> links(5000);
    auto treeOf = [&](TTreeView& tree, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) tree.GetItems()->AddChildObject(nullptr, "n", &links[i]);
    };
    TTreeView big(nullptr), small(nullptr);
    treeOf(big, links.size());
    treeOf(small, 100);
    TObjectNodeIndex index;
    auto build = [&](TTreeView& tree) {
        index.Clear();
        TTreeNodes* nodes = tree.GetItems();
        for (int i = 0; i < nodes->GetCount(); ++i) index.Collect(nodes->GetNodeFromIndex(i), true);
        index.Complete(*nodes);
        for (int i = 0; i < nodes->GetCount(); ++i)
            ASSERT_EQ(index.Find(*nodes, &links[static_cast<std::size_t>(i)], Anywhere), nodes->GetNodeFromIndex(i));
    };
    build(big);
    const std::size_t room = index.Bytes();
    // An entry of 16 bytes with room to have grown, and at most two bucket starts of 4, for each object.
    EXPECT_LE(room, links.size() * (2 * 16 + 8) + 4096);
    build(big);
    EXPECT_EQ(index.Bytes(), room) << "the same tree again";
    build(small);
    EXPECT_LT(index.Bytes(), room / 4);
}

// A failed build shows its message before the tree is sorted; a lookup made
// under that box must not answer for the unsorted order afterwards.
TEST_F(ViewerTest, ALookupUnderTheBuildsMessageBoxIsNotKeptPastTheSort) {
    TLink shared;
    TPart zed(&Root, "Zed"), alpha(&Root, "Alpha");
    zed.Link = alpha.Link = &shared;
    TBroken broken(&Root);
    TTreeNode* underTheBox = nullptr;
    Driver.Then([&](THeadlessDriver& d) {
        underTheBox = View->FindObjectNode(&shared);
        d.Key(VK_ESCAPE);
    });
    Open(&Root);
    ASSERT_NE(underTheBox, nullptr);
    TTreeNode* home = View->FindObjectNode(&shared);
    EXPECT_EQ(home, Node("TPart* Root|Components|TPart* Alpha|Objects|TObject* Link"));
    EXPECT_NE(home, underTheBox) << "Zed's came first before the sort";
}

struct TSwitchCase {
    const char* Name;
    TAction* TPropsView::*Off;  // the view switch turned off; null for none
};

class ObjectNodeIndexOnGraphs : public ViewerTest,
                                public ::testing::WithParamInterface<std::tuple<TGraphShape, TSwitchCase>> {
protected:
    TTreeNode* Indexed(TObject* object) { return Index.Find(*View->TreeView1->GetItems(), object, IsHome()); }
    TTreeNode* Scanned(TObject* object) {
        return TObjectNodeIndex::Scan(*View->TreeView1->GetItems(), object, IsHome());
    }
    TObjectNodeIndex::THomeTest IsHome() {
        return [this](TTreeNode* node) { return !View->IsReferenceNode(node); };
    }
    TObjectNodeIndex Index;
};

TEST_P(ObjectNodeIndexOnGraphs, AgreesWithTheScanOnEveryObject) {
    auto [shape, switches] = GetParam();
    if (switches.Off) (View.get()->*switches.Off)->SetChecked(false);
    for (unsigned seed : {1u, 2u}) {
        TObjectGraph graph(shape, 3000, seed);
        Open(graph.Root());
        if (!switches.Off) {
            ASSERT_EQ(View->TreeView1->GetItems()->GetCount(), graph.TreeNodes());
        }
        Index.Clear();
        ASSERT_EQ(Indexed(graph.Root()), View->TreeView1->GetItems()->GetFirstNode());
        int homes = 0;
        for (TObject* object : graph.Objects()) {
            TTreeNode* scanned = Scanned(object);
            ASSERT_EQ(Indexed(object), scanned) << object->ClassName().c_str() << ", seed " << seed;
            ASSERT_EQ(View->FindObjectNode(object), scanned) << object->ClassName().c_str() << ", seed " << seed;
            homes += scanned != nullptr;
        }
        EXPECT_GT(homes, 0);
        if (!switches.Off) {
            EXPECT_EQ(homes, static_cast<int>(graph.Objects().size()));
        }
        // The viewer lets go of the graph before it goes.
        Open(&Root);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ObjectNodeIndexOnGraphs,
    ::testing::Combine(::testing::Values(TGraphShape::Wide, TGraphShape::Balanced, TGraphShape::Deep),
                       ::testing::Values(TSwitchCase{"AllViews", nullptr},
                                         TSwitchCase{"NoControls", &TPropsView::ViewControlsAction},
                                         TSwitchCase{"NoObjects", &TPropsView::ViewClassesAction})),
    [](const auto& info) { return std::string(ShapeName(std::get<0>(info.param))) + std::get<1>(info.param).Name; });

}  // namespace
