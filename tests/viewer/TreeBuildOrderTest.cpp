// The tree the viewer builds on its own work stack, node for node against
// the recursive definition of AddChildNodes, AddObjectNodes and
// AddComponentNodes: on random graphs (unnamed siblings of one caption keep
// the order they were added in), cut short by a getter that fails at each
// of its reads in turn (the partial tree keeps the folders the recursion
// would leave behind), and stopped by the node budget at each node in turn.
#include <sstream>
#include <vector>

#include "tests/viewer/RandomGraph.h"
#include "tests/viewer/ViewerFixture.h"

namespace {

// The algorithm as it is defined, recursion and all, building into any tree.
class TRecursiveBuild {
public:
    // Past `budget` nodes in its tree it raises ETreeTooLarge, as the viewer does past its own.
    TRecursiveBuild(TPropsView& view, TTreeNodes* nodes, int budget = TCObjectTree::MaxTreeNodes)
        : FView(view), FNodes(nodes), FBudget(budget) {}

    void ChildNodes(TTreeNode* node, TComponent* component) {
        ObjectNodes(node, component);
        ComponentNodes(node, component);
    }

private:
    TTreeNode* Add(TTreeNode* parent, const AnsiString& caption, TObject* data, int image) {
        if (FNodes->GetCount() >= FBudget)
            throw ETreeTooLarge(Format("The object tree stops at %d nodes: the objects reach further than it may show",
                                       TCObjectTree::MaxTreeNodes));
        TTreeNode* node = FNodes->AddChildObject(parent, caption, data);
        node->SetImageIndex(image);
        node->SetSelectedIndex(image);
        return node;
    }
    static void DeleteIfEmpty(TTreeNode* folder) {
        if (folder->GetCount() == 0) folder->Delete();
    }
    static bool StandsAbove(const TTreeNode* node, const TObject* object) {
        for (const TTreeNode* above = node->GetParent(); above; above = above->GetParent())
            if (above->GetData() == object) return true;
        return false;
    }

    void ObjectNodes(TTreeNode* parent, TObject* object) {
        if (!FView.ViewClassesAction->GetChecked()) return;
        TCClassesPropInfoList properties(object);
        if (properties.Count() == 0) return;
        TTreeNode* folder = Add(parent, "Objects", nullptr, 18);
        for (int i = 0; i < properties.Count(); ++i) {
            TObject* held = properties.GetObject(i);
            if (!held) continue;
            TTreeNode* node = Add(folder, properties.GetObjectCaption(i), held, 7);
            if (!dynamic_cast<TComponent*>(held) && !StandsAbove(node, held)) ObjectNodes(node, held);
        }
        DeleteIfEmpty(folder);
    }

    void ComponentNodes(TTreeNode* parent, TObject* object) {
        auto* owner = dynamic_cast<TComponent*>(object);
        if (!owner || owner->GetComponentCount() == 0) return;
        TTreeNode* components = Add(parent, "Components", nullptr, 16);
        TTreeNode* controls = Add(parent, "Controls", nullptr, 20);
        for (int i = 0; i < owner->GetComponentCount(); ++i) {
            TComponent* component = owner->GetComponent(i);
            if (component->GetName().IsEmpty() && !FView.ViewNonamesAction->GetChecked()) continue;
            TTreeNode* node;
            if (dynamic_cast<TControl*>(component)) {
                if (!FView.ViewControlsAction->GetChecked()) continue;
                node = Add(controls, TPropsView::ComponentCaption(component), component,
                           dynamic_cast<TWinControl*>(component) ? 20 : 19);
            } else {
                if (!FView.ViewComponentsAction->GetChecked()) continue;
                node = Add(components, TPropsView::ComponentCaption(component), component, 7);
            }
            ChildNodes(node, component);
        }
        DeleteIfEmpty(components);
        DeleteIfEmpty(controls);
    }

    TPropsView& FView;
    TTreeNodes* FNodes;
    int FBudget;
};

// Its Next property counts every read and fails at the one a test picks.
class TFlaky : public TComponent {
    RTL_CLASS(TFlaky, TComponent)
public:
    explicit TFlaky(TComponent* owner, const char* name = "") : TComponent(owner) {
        if (*name) SetName(name);
    }
    TObject* GetNext() const {
        if (++Reads == FailAt) throw EPropertyError("read " + IntToStr(Reads) + " fails");
        return Next;
    }
    TObject* Next = nullptr;
    TObject* Link = nullptr;
    static inline int Reads = 0;
    static inline int FailAt = 0;  // 0: none fails
};

RTL_PUBLISHED(TFlaky) {
    p.Property("Next", &TFlaky::GetNext);
    p.Property("Link", &TFlaky::Link, &TFlaky::Link);
}

// Every node in absolute order: level, text, data, image, selected image.
std::string Nodes(TTreeNodes* nodes) {
    std::ostringstream out;
    for (int i = 0; i < nodes->GetCount(); ++i) {
        TTreeNode* n = nodes->GetNodeFromIndex(i);
        out << n->GetLevel() << ' ' << n->GetText().str() << ' ' << n->GetData() << ' ' << n->GetImageIndex() << ' '
            << n->GetSelectedIndex() << '\n';
    }
    return out.str();
}

// The nodes of a subtree depth first, in the order of adding unless sorted,
// as Nodes() prints them; walked through the children, not the flat index.
std::string Subtree(TTreeNode* top) {
    std::ostringstream out;
    std::vector<TTreeNode*> pending{top};
    while (!pending.empty()) {
        TTreeNode* n = pending.back();
        pending.pop_back();
        out << n->GetLevel() << ' ' << n->GetText().str() << ' ' << n->GetData() << ' ' << n->GetImageIndex() << ' '
            << n->GetSelectedIndex() << '\n';
        for (int i = n->GetCount() - 1; i >= 0; --i) pending.push_back(n->GetItem(i));
    }
    return out.str();
}

// The viewer is never shown: nothing but the builds below touches its tree.
class TreeBuildOrderTest : public ::testing::Test {
protected:
    // Both builds below a root node for the root, each cut short where it
    // raises, then sorted; returns what each raised.
    std::pair<std::string, std::string> BuildBoth(TComponent* root) {
        std::string raised[2];
        TTreeView recursive(nullptr);
        TTreeNodes* trees[2] = {View.TreeView1->GetItems(), recursive.GetItems()};
        for (int which = 0; which < 2; ++which) {
            TFlaky::Reads = 0;
            trees[which]->Clear();
            TTreeNode* top = trees[which]->AddChildObject(nullptr, TPropsView::ComponentCaption(root), root);
            try {
                if (which == 0) View.AddChildNodes(top, root);
                else TRecursiveBuild(View, trees[which]).ChildNodes(top, root);
            } catch (const Exception& e) {
                raised[which] = e.Message.str();
            }
        }
        View.TreeView1->AlphaSort(true);
        recursive.AlphaSort(true);
        EXPECT_EQ(raised[0], raised[1]);
        return {Nodes(trees[0]), Nodes(trees[1])};
    }

    TPropsView View{nullptr};
    TPart Root{nullptr, "Root"};
};

TEST_F(TreeBuildOrderTest, RandomGraphsGiveTheRecursiveTreeNodeForNode) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TRandomGraph graph(seed);
        View.ViewClassesAction->SetChecked(graph.Switches.Objects);
        View.ViewComponentsAction->SetChecked(graph.Switches.Components);
        View.ViewControlsAction->SetChecked(graph.Switches.Controls);
        View.ViewNonamesAction->SetChecked(graph.Switches.NoNames);
        auto [built, defined] = BuildBoth(graph.Root);
        ASSERT_EQ(built, defined);
    }
}

TEST_F(TreeBuildOrderTest, AReadThatFailsLeavesThePartialTreeTheRecursionLeaves) {
    View.ViewNonamesAction->SetChecked(true);
    TFlaky first(&Root, "First"), unnamed(&Root), again(&Root);
    TWindow window(&Root, "Window");
    TFlaky inner(&window, "Inner");
    TLink ring, other;
    Root.Link = &ring;
    first.Next = &ring;
    first.Link = &unnamed;
    unnamed.Next = &first;
    again.Next = &other;
    ring.First = &other;
    other.First = &ring;
    other.Second = &inner;
    inner.Next = &other;

    TFlaky::FailAt = 0;
    BuildBoth(&Root);
    int reads = TFlaky::Reads;
    ASSERT_GT(reads, 4);
    for (int failAt = 1; failAt <= reads; ++failAt) {
        SCOPED_TRACE("read " + std::to_string(failAt) + " fails");
        TFlaky::FailAt = failAt;
        auto [built, defined] = BuildBoth(&Root);
        ASSERT_EQ(built, defined);
    }
    TFlaky::FailAt = 0;
}

// Filler nodes in the viewer's tree leave room for a given number of nodes
// below the budget; the trees are compared in the order of adding, folders
// made late included.
TEST_F(TreeBuildOrderTest, TheBudgetStopsTheBuildWhereItStopsTheRecursion) {
    TTreeNodes* nodes = View.TreeView1->GetItems();
    View.TreeView1->SetSortType(stNone);
    TTreeNode* filler = nodes->AddChild(nullptr, "filler");
    auto leaveRoom = [&](int room) {
        while (nodes->GetCount() < TCObjectTree::MaxTreeNodes - room) nodes->AddChild(filler, "f");
        while (nodes->GetCount() > TCObjectTree::MaxTreeNodes - room) filler->GetLastChild()->Delete();
    };
    TTreeView reference(nullptr);
    TTreeNodes* referenceNodes = reference.GetItems();
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TRandomGraph graph(seed);
        View.ViewClassesAction->SetChecked(graph.Switches.Objects);
        View.ViewComponentsAction->SetChecked(graph.Switches.Components);
        View.ViewControlsAction->SetChecked(graph.Switches.Controls);
        View.ViewNonamesAction->SetChecked(graph.Switches.NoNames);
        AnsiString caption = TPropsView::ComponentCaption(graph.Root);
        // Empty folders the recursion deletes again may need room while they last.
        for (int room = 1;; ++room) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", room for " + std::to_string(room));
            std::string raised[2];
            referenceNodes->Clear();
            TTreeNode* top = referenceNodes->AddChildObject(nullptr, caption, graph.Root);
            try {
                TRecursiveBuild(View, referenceNodes, room).ChildNodes(top, graph.Root);
            } catch (const ETreeTooLarge& e) {
                raised[0] = e.Message.str();
            }
            leaveRoom(room);
            TTreeNode* built = nodes->AddChildObject(nullptr, caption, graph.Root);
            try {
                View.AddChildNodes(built, graph.Root);
            } catch (const ETreeTooLarge& e) {
                raised[1] = e.Message.str();
            }
            ASSERT_EQ(raised[1], raised[0]);
            ASSERT_EQ(Subtree(built), Subtree(top));
            built->Delete();
            if (raised[0].empty()) break;
        }
    }
}

}  // namespace
