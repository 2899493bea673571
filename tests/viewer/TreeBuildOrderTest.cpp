// The tree the viewer builds on its own work stack, node for node against
// the recursive definition of AddChildNodes, AddObjectNodes and
// AddComponentNodes: on random graphs (unnamed siblings of one caption keep
// the order they were added in), and cut short by a getter that fails at each
// of its reads in turn (the partial tree keeps the folders the recursion
// would leave behind).
#include <sstream>

#include "RandomGraph.h"
#include "ViewerFixture.h"

namespace {

// The algorithm as it is defined, recursion and all, building into any tree.
class TRecursiveBuild {
public:
    TRecursiveBuild(TPropsView& view, TTreeNodes* nodes) : FView(view), FNodes(nodes) {}

    void ChildNodes(TTreeNode* node, TComponent* component) {
        ObjectNodes(node, component);
        ComponentNodes(node, component);
    }

private:
    TTreeNode* Add(TTreeNode* parent, const AnsiString& caption, TObject* data, int image) {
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

}  // namespace
