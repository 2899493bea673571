#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "rtl/SysUtils.h"
#include "tests/vcl/ViewFixtures.h"

namespace {

// A plain model of the tree the random test drives: child lists by parent,
// kept by the simplest means, to compare the nodes' structure and absolute
// indices against.
class TModel {
public:
    explicit TModel(TTreeView& tree) : FTree(tree) {}

    void Add(TTreeNode* parent, const AnsiString& text) {
        Place(FTree.GetItems()->AddChild(parent, text), parent, nullptr);
    }
    // Before the sibling; a null sibling: as the last root.
    void Insert(TTreeNode* sibling, const AnsiString& text) {
        Place(FTree.GetItems()->InsertObject(sibling, text, nullptr), sibling ? FParent[sibling] : nullptr, sibling);
    }
    void Delete(TTreeNode* node) {
        auto& list = FKids[FParent[node]];
        list.erase(std::find(list.begin(), list.end(), node));
        Forget(node);
        node->Delete();
    }
    void Rename(TTreeNode* node, const AnsiString& text) {
        if (node->GetText() == text) return;
        node->SetText(text);
        if (!Sorting()) return;
        if (FUpdates) return void(FPending.insert(FParent[node]));
        auto& list = FKids[FParent[node]];
        list.erase(std::find(list.begin(), list.end(), node));
        list.insert(std::upper_bound(list.begin(), list.end(), node, Before), node);
    }
    void AlphaSort(bool recurse) {
        FTree.AlphaSort(recurse);
        if (!recurse) return Sort(FKids[nullptr]);
        for (auto& [parent, list] : FKids) Sort(list);
    }
    void SetSortType(TSortType type) {
        bool was = Sorting();
        FTree.SetSortType(type);
        if (was || !Sorting()) return;
        if (!FUpdates) return AlphaSort(true);
        for (auto& [parent, list] : FKids) FPending.insert(parent);
    }
    void BeginUpdate() {
        FTree.GetItems()->BeginUpdate();
        ++FUpdates;
    }
    void EndUpdate() {
        FTree.GetItems()->EndUpdate();
        if (--FUpdates > 0) return;
        if (Sorting())
            for (TTreeNode* parent : FPending) Sort(FKids[parent]);
        FPending.clear();
    }
    int Updates() const { return FUpdates; }

    // Lists each parent before its children, so a node's position here is the absolute index the
    // tree should report: "a(a1) b" gives a 0, a1 1, b 2.
    std::vector<TTreeNode*> Order() {
        std::vector<TTreeNode*> order;
        Walk(nullptr, order);
        return order;
    }
    const std::vector<TTreeNode*>& Children(TTreeNode* parent) { return FKids[parent]; }
    TTreeNode* ParentOf(TTreeNode* node) { return FParent[node]; }

private:
    void Place(TTreeNode* node, TTreeNode* parent, TTreeNode* sibling) {
        auto& list = FKids[parent];
        auto at = sibling ? std::find(list.begin(), list.end(), sibling) : list.end();
        if (!Sorting()) list.insert(at, node);
        else if (FUpdates) {
            list.insert(at, node);
            FPending.insert(parent);
        } else list.insert(std::upper_bound(list.begin(), list.end(), node, Before), node);
        FParent[node] = parent;
    }
    static bool Before(const TTreeNode* a, const TTreeNode* b) { return CompareText(a->GetText(), b->GetText()) < 0; }
    static void Sort(std::vector<TTreeNode*>& list) { std::stable_sort(list.begin(), list.end(), Before); }
    bool Sorting() const { return FTree.GetSortType() == stText || FTree.GetSortType() == stBoth; }
    void Forget(TTreeNode* node) {
        for (TTreeNode* child : FKids[node]) Forget(child);
        FKids.erase(node);
        FParent.erase(node);
        FPending.erase(node);
    }
    void Walk(TTreeNode* parent, std::vector<TTreeNode*>& order) {
        for (TTreeNode* child : FKids[parent]) {
            order.push_back(child);
            Walk(child, order);
        }
    }

    TTreeView& FTree;
    // Children by parent in sibling order, with the roots under nullptr. A lookup creates an empty
    // list for a leaf, so an entry does not mean that a node has children.
    std::map<TTreeNode*, std::vector<TTreeNode*>> FKids;
    std::map<TTreeNode*, TTreeNode*> FParent;
    // Parents whose lists need sorting when the outermost update ends; filled only while FUpdates
    // is above zero.
    std::set<TTreeNode*> FPending;
    int FUpdates = 0;
};

// A failed ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void ExpectMatches(TTreeView& tree, TModel& model) {
    std::vector<TTreeNode*> order = model.Order();
    TTreeNodes* items = tree.GetItems();
    // Equal counts come first, as the loop below takes its range from the model and would
    // otherwise ask the tree for indices it lacks.
    ASSERT_EQ(items->GetCount(), static_cast<int>(order.size()));
    EXPECT_EQ(items->GetFirstNode(), order.empty() ? nullptr : order.front());
    for (std::size_t i = 0; i < order.size(); ++i) {
        TTreeNode* node = order[i];
        ASSERT_EQ(items->GetNodeFromIndex(static_cast<int>(i)), node) << "absolute index " << i;
        ASSERT_EQ(node->GetAbsoluteIndex(), static_cast<int>(i));
        ASSERT_EQ(node->GetNext(), i + 1 < order.size() ? order[i + 1] : nullptr);
        TTreeNode* parent = model.ParentOf(node);
        ASSERT_EQ(node->GetParent(), parent);
        // The parent comes earlier in the order, so its own level has already been checked when it
        // is used here.
        ASSERT_EQ(node->GetLevel(), parent ? parent->GetLevel() + 1 : 0);
        const auto& siblings = model.Children(parent);
        int index = node->GetIndex();
        // The range is tested before the index is used on the siblings, here and in the checks
        // that follow.
        ASSERT_TRUE(index >= 0 && index < static_cast<int>(siblings.size()) &&
                    siblings[static_cast<std::size_t>(index)] == node);
        if (parent) {
            ASSERT_EQ(parent->GetItem(index), node);
        }
        ASSERT_EQ(node->GetNextSibling(), index + 1 < static_cast<int>(siblings.size())
                                              ? siblings[static_cast<std::size_t>(index) + 1]
                                              : nullptr);
        ASSERT_EQ(node->GetCount(), static_cast<int>(model.Children(node).size()));
    }
}

// The absolute numbers of the nodes, all of them read before any node is
// asked for by index, then the nodes by index: a walk's.
void ExpectWalkNumbers(TTreeNodes& items) {
    std::vector<TTreeNode*> walk;
    for (TTreeNode* n = items.GetFirstNode(); n;) {
        walk.push_back(n);
        if (n->GetFirstChild()) {
            n = n->GetFirstChild();
            continue;
        }
        while (n && !n->GetNextSibling()) n = n->GetParent();
        n = n ? n->GetNextSibling() : nullptr;
    }
    ASSERT_EQ(static_cast<int>(walk.size()), items.GetCount());
    for (std::size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(walk[i]->GetAbsoluteIndex(), static_cast<int>(i));
    for (std::size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(items.GetNodeFromIndex(static_cast<int>(i)), walk[i]);
}

}  // namespace

// Random adds, inserts, deletes, renames, sorts and update brackets, each checked
// against the model: structure, sibling indices and absolute indices.
TEST(TreeNodes, RandomTreesMatchADepthFirstWalkOfTheModel) {
    const char* texts[] = {"a", "A", "b", "B", "c", "ab", "Ab"};
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        TTreeView tree(nullptr);
        TModel model(tree);
        for (int step = 0; step < 150; ++step) {
            std::vector<TTreeNode*> order = model.Order();
            auto any = [&]() { return order[static_cast<std::size_t>(pick(static_cast<int>(order.size())))]; };
            int op = pick(20);
            if (op < 10 || order.empty()) model.Add(order.empty() || op < 2 ? nullptr : any(), texts[pick(7)]);
            else if (op < 13) model.Delete(any());
            else if (op < 15) model.Rename(any(), texts[pick(7)]);
            else if (op == 15) model.AlphaSort(pick(2) == 0);
            else if (op == 16) model.SetSortType(pick(2) ? stText : stNone);
            else if (op == 17 && model.Updates() < 2) model.BeginUpdate();
            else if (op == 18 && model.Updates() > 0) model.EndUpdate();
            else if (op == 19) model.Insert(pick(4) == 0 ? nullptr : any(), texts[pick(7)]);
            // Reading the index between changes exercises both its growing in
            // place and its rebuilding.
            if (pick(3) == 0) {
                ASSERT_NO_FATAL_FAILURE(ExpectMatches(tree, model));
            }
        }
        while (model.Updates() > 0) model.EndUpdate();
        ASSERT_NO_FATAL_FAILURE(ExpectMatches(tree, model));
    }
}

// A recursive sort numbers the nodes as it sorts them, and a lookup numbers
// them by counting descendants, where the slots allow it; trees built in
// every order, with nodes deleted inside and outside updates, must get the
// depth-first walk's numbers, read before the flat array is made.
TEST(TreeNodes, NumbersAfterSortingAndLookupsAreTheWalksWhateverTheBuild) {
    struct TBuild {
        const char* Name;
        bool Update;
        void (*Run)(TTreeNodes&);
    };
    // Each makes "z" nodes it deletes again, so they leave free slots.
    static const TBuild builds[] = {
        {"depth first", true, [](TTreeNodes& items) { Build(&items, "c(c2(x w) c1) a(z) b(b2 b1(v))"); }},
        {"breadth first", true,
         [](TTreeNodes& items) {
             TTreeNode* c = items.AddChild(nullptr, "c");
             TTreeNode* a = items.AddChild(nullptr, "a");
             TTreeNode* c2 = items.AddChild(c, "c2");
             items.AddChild(a, "a2");
             items.AddChild(c, "c1");
             items.AddChild(c2, "x");
             items.AddChild(a, "a1");
             items.AddChild(c2, "w");
         }},
        {"empty folders deleted while building", true,
         [](TTreeNodes& items) {
             TTreeNode* b = items.AddChild(nullptr, "b");
             items.AddChild(b, "z")->Delete();
             TTreeNode* a = items.AddChild(nullptr, "a");
             items.AddChild(b, "b1");
             items.AddChild(items.AddChild(a, "a1"), "a11");
             items.AddChild(a, "z")->Delete();
             items.AddChild(b, "b0");
         }},
        {"slots taken again", false,
         [](TTreeNodes& items) {
             TTreeNode* b = items.AddChild(nullptr, "b");
             TTreeNode* z = items.AddChild(b, "z");
             items.AddChild(z, "z1");
             z->Delete();  // two free slots before the nodes made next
             TTreeNode* a = items.AddChild(nullptr, "a");
             items.AddChild(items.AddChild(a, "a2"), "a21");
             items.AddChild(b, "b1");
         }},
    };
    for (const TBuild& build : builds)
        for (bool lookupFirst : {false, true}) {
            SCOPED_TRACE(std::string(build.Name) + (lookupFirst ? ", numbered by a lookup" : ", numbered by sorting"));
            TTreeView tree(nullptr);
            TTreeNodes& items = *tree.GetItems();
            if (build.Update) items.BeginUpdate();
            build.Run(items);
            if (lookupFirst) {
                items.GetFirstNode()->GetAbsoluteIndex();
                items.AddChild(items.GetFirstNode(), "late");
            }
            tree.AlphaSort(true);
            ASSERT_NO_FATAL_FAILURE(ExpectWalkNumbers(items));
            // Made after the numbers: a node that ends the order, and one that does not.
            items.AddChild(nullptr, "zz");
            items.AddChild(items.GetFirstNode(), "first's");
            ASSERT_NO_FATAL_FAILURE(ExpectWalkNumbers(items));
            // The slots of the deleted nodes, still held inside the update, hold no node to destroy.
            items.Clear();
            if (build.Update) items.EndUpdate();
            Build(&items, "a(a1) b");
            ASSERT_NO_FATAL_FAILURE(ExpectWalkNumbers(items));
        }
}

TEST(TreeNodes, DeleteTakesTheWholeSubtree) {
    TTreeView tree(nullptr);
    Build(tree.GetItems(), "a(a1(a11 a12) a2) b(b1) c");
    TTreeNode* a1 = Find(tree, "a1");
    a1->Delete();
    EXPECT_EQ(Shape(tree.GetItems()), "a(a2) b(b1) c");
    // Eight nodes were built, and a1 takes a11 and a12 with it, which leaves five.
    EXPECT_EQ(tree.GetItems()->GetCount(), 5);
    EXPECT_EQ(Find(tree, "a2")->GetIndex(), 0);

    delete Find(tree, "b");  // deleting a node directly is Delete
    EXPECT_EQ(Shape(tree.GetItems()), "a(a2) c");
    EXPECT_EQ(Find(tree, "c")->GetIndex(), 1);
    EXPECT_EQ(Find(tree, "c")->GetAbsoluteIndex(), 2);

    delete static_cast<TObject*>(Find(tree, "a"));  // and so through the base class
    EXPECT_EQ(Shape(tree.GetItems()), "c");
}

// Deleting nodes inside a big tree leaves free slots among the live ones,
// which later nodes take again; Clear must destroy every live node once,
// skip the free slots, and leave a tree that works as a new one.
TEST(TreeNodes, ClearDestroysEveryNodeOnceWhateverWasDeletedBefore) {
    int destroyed = 0;
    TListenerHandle listener = AddObjectDestructionListener([&](const TObject*) { ++destroyed; });
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        TTreeView tree(nullptr);
        TTreeNodes* items = tree.GetItems();
        destroyed = 0;
        int made = 0;
        for (int step = 0; step < 3000; ++step) {
            auto count = static_cast<unsigned>(items->GetCount());
            TTreeNode* any = count ? items->GetNodeFromIndex(static_cast<int>(random() % count)) : nullptr;
            if (any && random() % 8 == 0) {
                any->Delete();
            } else {
                // Longer than a string keeps in place, so a caption not freed is a leak.
                items->AddChild(random() % 8 ? any : nullptr, Format("node number %d, with a long caption", made));
                ++made;
            }
        }
        items->GetNodeFromIndex(items->GetCount() / 2)->Delete();
        ASSERT_GT(items->GetCount(), 1000);
        EXPECT_EQ(destroyed + items->GetCount(), made);
        items->Clear();
        EXPECT_EQ(destroyed, made);
        EXPECT_EQ(items->GetCount(), 0);
        Build(items, "a(a1 a2) b");
        EXPECT_EQ(Shape(items), "a(a1 a2) b");
        EXPECT_EQ(Find(tree, "b")->GetAbsoluteIndex(), 3);
    }
    listener.Reset();
}

// Child lists longer than the pooled arrays are heap blocks of their own.
// They go with the tree whether Clear visits its nodes (something listens
// to destructions) or lets them go unvisited, and with a node deleted
// before; a leak or a second free shows under the sanitizers and valgrind.
TEST(TreeNodes, LongChildListsGoWithTheTreeWhetherOrNotDestructionsAreHeard) {
    for (bool heard : {false, true}) {
        SCOPED_TRACE(heard ? "heard" : "not heard");
        int destroyed = 0;
        TListenerHandle listener;
        if (heard) listener = AddObjectDestructionListener([&](const TObject*) { ++destroyed; });
        TTreeView tree(nullptr);
        TTreeNodes* items = tree.GetItems();
        TTreeNode* kept = items->AddChild(nullptr, "kept");
        TTreeNode* gone = items->AddChild(nullptr, "gone");
        for (int i = 0; i < 3000; ++i) {
            items->AddChild(kept, "k");
            items->AddChild(gone, "g");
        }
        gone->Delete();
        ASSERT_EQ(items->GetCount(), 3001);
        items->Clear();
        EXPECT_EQ(destroyed, heard ? 6002 : 0);
        Build(items, "a(a1) b");
        EXPECT_EQ(Shape(items), "a(a1) b");
    }
}

// Captions live in the tree's own store. Renames and deletes without end
// leave dead bytes that the store must give back by compacting, and every
// node must still show its own caption; child lists of every length come
// and go through the tree's arrays. Checked against a copy of each caption.
TEST(TreeNodes, CaptionsAndChildListsStayTheirsThroughEndlessEdits) {
    std::mt19937 random(7);
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    TTreeView tree(nullptr);
    TTreeNodes* items = tree.GetItems();
    std::map<TTreeNode*, std::string> captions;
    // The random tail of 0 to 39 letters varies the length, so a renamed caption often does not
    // fit where the old one stood.
    auto caption = [&](int step) { return "caption " + std::to_string(step) + std::string(pick(40), 'x'); };
    auto expectCaptions = [&] {
        ASSERT_EQ(items->GetCount(), static_cast<int>(captions.size()));
        for (const auto& [node, text] : captions) ASSERT_EQ(node->GetTextView(), text);
    };
    std::vector<TTreeNode*> nodes;
    for (int step = 0; step < 60000; ++step) {
        TTreeNode* any = nodes.empty() ? nullptr : nodes[pick(nodes.size())];
        std::string text = caption(step);
        if (any && pick(4) == 0) {
            any->SetText(text);
            captions[any] = text;
        } else if (any && !any->GetHasChildren() && pick(3) == 0) {
            // Only leaves are deleted, so one entry in each container is all there is to drop, and
            // it goes before the address can be used again.
            captions.erase(any);
            std::erase(nodes, any);
            any->Delete();
        } else {
            // Most under a few parents, whose lists grow past the pooled arrays.
            TTreeNode* parent = any && pick(2) ? nodes[pick(std::min<std::size_t>(nodes.size(), 3))] : any;
            TTreeNode* node = items->AddChild(parent, text);
            captions[node] = text;
            nodes.push_back(node);
        }
        if (step % 5000 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectCaptions());
        }
    }
    // Renamed three times over, most of the store is dead however it was before.
    for (int round = 0; round < 3; ++round)
        for (TTreeNode* node : nodes) {
            std::string text = caption(round);
            node->SetText(text);
            captions[node] = text;
        }
    ASSERT_NO_FATAL_FAILURE(expectCaptions());
}

// Cleared inside an update, a tree keeps its storage for the nodes made
// next; EndUpdate frees what they did not take, and the tree works on.
TEST(TreeNodes, ClearInsideAnUpdateBuildsAgainOnTheSameStorage) {
    TTreeView tree(nullptr);
    TTreeNodes* items = tree.GetItems();
    // The first pass finds no first node and so makes the root; the other 4999 nodes become its
    // children.
    for (int i = 0; i < 5000; ++i) items->AddChild(items->GetFirstNode(), Format("a long caption number %d", i));
    items->BeginUpdate();
    items->Clear();
    Build(items, "a(a1 a2) b");
    items->EndUpdate();
    EXPECT_EQ(Shape(items), "a(a1 a2) b");
    // This time nothing is built before the end, so the next Build has to start with none of the
    // old storage taken up again.
    items->BeginUpdate();
    items->Clear();
    items->EndUpdate();
    EXPECT_EQ(items->GetCount(), 0);
    Build(items, "c(c1)");
    EXPECT_EQ(Shape(items), "c(c1)");
}

TEST(TreeNodes, RemovingTheLastChildCollapsesTheParent) {
    TTreeView tree(nullptr);
    Build(tree.GetItems(), "a(a1)");
    TTreeNode* a = Find(tree, "a");
    a->Expand(false);
    Find(tree, "a1")->Delete();
    EXPECT_FALSE(a->GetExpanded());
    tree.GetItems()->AddChild(a, "again");
    // The new child must not bring back the expansion from before the last child was deleted.
    EXPECT_FALSE(a->GetExpanded());
    a->SetExpanded(true);
    EXPECT_TRUE(a->GetExpanded());
    TTreeNode* leaf = Find(tree, "again");
    // A node without children stays collapsed even when asked to expand.
    leaf->Expand(false);
    EXPECT_FALSE(leaf->GetExpanded());
}

TEST(TreeNodes, AlphaSortIsStableCaseInsensitiveAndRecursiveOnRequest) {
    TTreeView tree(nullptr);
    Build(tree.GetItems(), "b(z y) A(q2 Q1 q1) a B");
    tree.AlphaSort(false);
    // Only the roots have moved: A stays before a, and b before B, because equal texts keep their
    // order.
    EXPECT_EQ(Shape(tree.GetItems()), "A(q2 Q1 q1) a b(z y) B");
    tree.AlphaSort(true);
    EXPECT_EQ(Shape(tree.GetItems()), "A(Q1 q1 q2) a b(y z) B");
}

TEST(TreeNodes, SortedTextPlacesNewAndRenamedNodes) {
    TTreeView tree(nullptr);
    Build(tree.GetItems(), "c b(y x)");
    tree.SetSortType(stText);  // sorts what is there
    EXPECT_EQ(Shape(tree.GetItems()), "b(x y) c");
    TTreeNodes* items = tree.GetItems();
    items->AddChild(nullptr, "a");
    items->AddChild(nullptr, "B");  // after the b of equal text
    items->AddChild(Find(tree, "b"), "w");
    EXPECT_EQ(Shape(items), "a b(w x y) B c");
    Find(tree, "a")->SetText("d");
    EXPECT_EQ(Shape(items), "b(w x y) B c d");

    tree.SetSortType(stNone);
    // With sorting off a node goes last again, while the order reached so far stays.
    items->AddChild(nullptr, "a");
    EXPECT_EQ(Shape(items), "b(w x y) B c d a");
}

TEST(TreeNodes, UpdatesSortOnceAtTheOutermostEndAndAskForOneRepaint) {
    TTreeView tree(nullptr);
    tree.SetSortType(stText);
    TTreeNodes* items = tree.GetItems();
    // Taken after the sort type is set, so a repaint that setting asks for is not counted.
    unsigned paints = tree.PaintRequests();
    items->BeginUpdate();
    items->BeginUpdate();
    Build(items, "c(k j) a b");
    items->EndUpdate();
    // The inner end neither sorts nor asks for a repaint; both wait for the outer one.
    EXPECT_EQ(Shape(items), "c(k j) a b");
    EXPECT_EQ(tree.PaintRequests(), paints);
    items->EndUpdate();
    EXPECT_EQ(Shape(items), "a b c(j k)");
    EXPECT_EQ(tree.PaintRequests(), paints + 1);
    EXPECT_THROW(items->EndUpdate(), EInvalidOperation);
}

TEST(TreeNodes, BadIndicesAndForeignNodesRaise) {
    TTreeView tree(nullptr), other(nullptr);
    Build(tree.GetItems(), "a(a1)");
    Build(other.GetItems(), "x");
    TTreeNodes* items = tree.GetItems();
    EXPECT_THROW(items->GetNodeFromIndex(2), EListError);
    EXPECT_THROW(items->GetNodeFromIndex(-1), EListError);
    EXPECT_THROW(Find(tree, "a")->GetItem(1), EListError);
    TTreeNode* x = other.GetItems()->GetFirstNode();
    EXPECT_THROW(items->AddChild(x, "y"), EInvalidOperation);
    EXPECT_THROW(items->InsertObject(x, "y", nullptr), EInvalidOperation);
    EXPECT_THROW(items->Delete(x), EInvalidOperation);
    EXPECT_THROW(items->Delete(nullptr), EInvalidOperation);
    EXPECT_THROW(tree.SetSelected(x), EInvalidOperation);
    EXPECT_THROW(tree.PaintNode(x), EInvalidOperation);
    EXPECT_EQ(items->GetCount(), 2);
    EXPECT_EQ(other.GetItems()->GetCount(), 1);
}

// Every operation that walks the tree must do it without recursion: a
// 100,000-deep chain would overflow the stack otherwise.
TEST(TreeNodes, DeepChainsNeedNoStack) {
    constexpr int depth = 100000;
    auto tree = std::make_unique<TTreeView>(nullptr);
    TTreeNodes* items = tree->GetItems();
    TTreeNode* node = nullptr;
    for (int i = 0; i < depth; ++i) node = items->AddChild(node, "n");
    EXPECT_EQ(items->GetNodeFromIndex(depth - 1), node);
    EXPECT_EQ(node->GetLevel(), depth - 1);
    // The new node is the root's last child and follows the whole chain in depth-first order, so
    // the chain's end keeps index 99999.
    items->AddChild(items->GetFirstNode(), "side");  // forces a rebuild of the index
    EXPECT_EQ(node->GetAbsoluteIndex(), depth - 1);
    tree->AlphaSort(true);
    EXPECT_EQ(items->GetNodeFromIndex(1)->GetText(), "n");
    tree->FullExpand();
    EXPECT_EQ(tree->VisibleRowCount(), depth + 1);
    node->SetSelected(true);
    tree->FullCollapse();
    EXPECT_EQ(tree->GetSelected(), items->GetFirstNode());
    items->GetNodeFromIndex(depth / 2)->Delete();
    // Index 50000 takes the 50000 nodes from there to the chain's end; the 50000 above it and
    // "side" remain.
    EXPECT_EQ(items->GetCount(), depth / 2 + 1);
    items->Clear();
    EXPECT_EQ(items->GetCount(), 0);
    node = nullptr;
    // Clear emptied the tree, so a second chain is built to give the destructor the same depth.
    for (int i = 0; i < depth; ++i) node = items->AddChild(node, "m");
    tree.reset();  // the destructor too
}
