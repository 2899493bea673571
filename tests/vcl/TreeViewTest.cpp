/*
 * Drives a TTreeView through direct calls and through input messages, and checks what it selects,
 * shows, paints and publishes. The fixture tests share a tree watched by an event log, so a test
 * acts on nodes found by their text and then compares the log, the visible rows and the pending
 * scroll request. The two row tests at the end build their own trees without a log. The first
 * compares the tree's rows with a plain walk of the nodes after random edits, and the second
 * counts the rows and flags left by recursive expansion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "tests/vcl/ViewFixtures.h"

namespace {

// The strings given to Build name siblings separated by spaces and put children in brackets, so
// "a(a1) b" makes a with the child a1, then b beside it.
struct TreeView : ::testing::Test {
    TEventLog Log;  // outlives the form, so no handler is left dangling
    TFocusRoot Form;
    TTreeView* Tree = new TTreeView(nullptr);

    TreeView() {
        Tree->SetParent(&Form);
        Log.Watch(*Tree);
        // The queue is reached through a function and is not a member of the fixture, so messages
        // left by an earlier test could otherwise be dispatched into this one.
        InputQueue().Clear();
    }
    // Looks the node up afresh on each call, so a test that has deleted or rebuilt nodes does not
    // hold on to an old pointer.
    TTreeNode* N(const char* text) const { return Find(*Tree, text); }
    void Post(TInputMessage::TKind kind, TPersistent* item) { InputQueue().Post(ItemMessage(kind, Tree, item)); }
};

}  // namespace

TEST_F(TreeView, SelectingFiresOnChangeBeforeReturningAndNotAgainForTheSameNode) {
    Build(Tree->GetItems(), "a(a1) b");
    N("a1")->SetSelected(true);
    ASSERT_EQ(Log.TreeChanges.size(), 1u);
    EXPECT_EQ(Log.TreeChanges[0].Node, N("a1"));
    EXPECT_EQ(Log.TreeChanges[0].SelectedThen, N("a1"));
    EXPECT_TRUE(N("a1")->GetSelected());
    EXPECT_TRUE(N("a")->GetExpanded());  // a selected node is shown
    EXPECT_EQ(Tree->TakeScrollRequest(), N("a1"));

    // Three calls that change nothing: the node is selected again by either route, and b, which is
    // not selected, is deselected. The last must not clear the selection of a1.
    N("a1")->SetSelected(true);
    Tree->SetSelected(N("a1"));
    N("b")->SetSelected(false);
    EXPECT_EQ(Log.TreeChanges.size(), 1u);

    // Deselecting the selected node is a real change, so it is logged, this time with no node.
    N("a1")->SetSelected(false);
    ASSERT_EQ(Log.TreeChanges.size(), 2u);
    EXPECT_EQ(Log.TreeChanges[1].Node, nullptr);
    EXPECT_EQ(Tree->GetSelected(), nullptr);
}

TEST_F(TreeView, LosingTheSelectedNodeFiresOnChangeOnceWithNoNode) {
    struct Case {
        const char* Name;
        std::function<void(TreeView&)> Act;
    } cases[] = {
        {"Delete on the node", [](TreeView& t) { t.N("a11")->Delete(); }},
        {"Delete on an ancestor", [](TreeView& t) { t.Tree->GetItems()->Delete(t.N("a")); }},
        {"delete of an ancestor", [](TreeView& t) { delete t.N("a1"); }},
        {"Clear", [](TreeView& t) { t.Tree->GetItems()->Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts the round from an empty tree, since three of the four actions leave nodes behind.
        Tree->GetItems()->Clear();
        Build(Tree->GetItems(), "a(a1(a11) a2) b");
        N("a11")->SetSelected(true);
        N("b")->Delete();  // not the selection: fires nothing
        // Drops the entry made by selecting a11, so that the count below covers only the action.
        Log.TreeChanges.clear();
        c.Act(*this);
        ASSERT_EQ(Log.TreeChanges.size(), 1u);
        EXPECT_EQ(Log.TreeChanges[0].Node, nullptr);
        EXPECT_EQ(Tree->GetSelected(), nullptr);
        // Selecting a11 left a scroll request for it. GetScrollRequest reads without clearing, so
        // null here means the request went with the node and no freed pointer is kept.
        EXPECT_EQ(Tree->GetScrollRequest(), nullptr);
    }
}

TEST_F(TreeView, MakeVisibleExpandsTheAncestorsAndAsksForAScroll) {
    Build(Tree->GetItems(), "a(a1(a11)) b");
    EXPECT_EQ(VisibleRows(*Tree), "a b");
    EXPECT_FALSE(N("a11")->IsVisible());
    N("a11")->MakeVisible();
    EXPECT_TRUE(N("a11")->IsVisible());
    // MakeVisible opens the nodes above a11 but leaves the flag of a11 itself alone.
    EXPECT_FALSE(N("a11")->GetExpanded());
    EXPECT_EQ(VisibleRows(*Tree), "a a1 a11 b");
    EXPECT_EQ(Tree->TakeScrollRequest(), N("a11"));
    // TakeScrollRequest hands the request over and clears it, so a second read finds nothing.
    EXPECT_EQ(Tree->GetScrollRequest(), nullptr);
}

TEST_F(TreeView, VisibleRowsFollowExpansionSortingAndDeletion) {
    Build(Tree->GetItems(), "b(b1 b2) a(a1)");
    EXPECT_EQ(VisibleRows(*Tree), "b a");
    EXPECT_EQ(Tree->VisibleRowOf(N("a")), 1);
    EXPECT_EQ(Tree->VisibleRowOf(N("b1")), -1);
    N("b")->Expand(false);
    EXPECT_EQ(VisibleRows(*Tree), "b b1 b2 a");
    EXPECT_EQ(Tree->VisibleRowOf(N("a")), 3);
    Tree->FullExpand();
    EXPECT_EQ(VisibleRows(*Tree), "b b1 b2 a a1");
    Tree->AlphaSort();
    EXPECT_EQ(VisibleRows(*Tree), "a a1 b b1 b2");
    N("b1")->Delete();
    EXPECT_EQ(VisibleRows(*Tree), "a a1 b b2");
    N("a")->Collapse(false);
    // The new child sits under b2, which is collapsed, so it adds no row.
    Tree->GetItems()->AddChild(N("b2"), "c");
    EXPECT_EQ(VisibleRows(*Tree), "a b b2");
    // Collapsing a moved the later rows up: b went from 2 to 1 and b2 from 3 to 2. The hidden a1
    // was at 1, so a row number remembered from before would now point at b.
    EXPECT_EQ(Tree->VisibleRowOf(N("b2")), 2);
    EXPECT_EQ(Tree->VisibleRowOf(N("a1")), -1) << "hidden since it was row 1, now b's";
    Tree->FullCollapse();
    EXPECT_EQ(VisibleRows(*Tree), "a b");
    // Here the old row 2 lies past the end, as only rows 0 and 1 are left. The case above had an
    // old number that was still in range, so the two cover different checks.
    EXPECT_EQ(Tree->VisibleRowOf(N("b2")), -1) << "hidden since it was row 2";
    EXPECT_EQ(Tree->VisibleRowOf(N("b")), 1);

    TTreeView other(nullptr);
    Build(other.GetItems(), "a");
    // The foreign node is the first in its own tree, so a row number alone, without a check of
    // which node is there, could mistake it for row 0 of this one.
    EXPECT_EQ(Tree->VisibleRowOf(other.GetItems()->GetFirstNode()), -1);
    EXPECT_EQ(Tree->VisibleRowOf(nullptr), -1);
    // With two rows left, 2 is the first index out of range.
    EXPECT_THROW(Tree->VisibleRow(2), EListError);
}

TEST_F(TreeView, CollapsingAroundTheSelectionSelectsTheCollapsedAncestor) {
    Build(Tree->GetItems(), "a(a1(a11)) b");
    N("a11")->SetSelected(true);
    N("a1")->Collapse(false);
    EXPECT_EQ(Tree->GetSelected(), N("a1"));
    N("a1")->MakeVisible();
    // Selecting a11 opens a1 again, which the collapse above had closed.
    N("a11")->SetSelected(true);
    Log.TreeChanges.clear();
    // Both a1 and a11 vanish at once. The selection goes straight to a, the nearest node still
    // shown, with one OnChange and no stop at a1.
    Tree->FullCollapse();
    EXPECT_EQ(Tree->GetSelected(), N("a"));
    ASSERT_EQ(Log.TreeChanges.size(), 1u);
    N("b")->SetSelected(true);
    N("a")->Expand(true);
    N("a")->Collapse(true);  // the selection is elsewhere: it stays
    EXPECT_EQ(Tree->GetSelected(), N("b"));
    // Collapse(true) also resets the flags below a, so opening a later would show a1 closed.
    EXPECT_FALSE(N("a1")->GetExpanded());
}

TEST_F(TreeView, KeysMoveLikeThePlatformsTree) {
    // The rows before the key are a, a1, a2, b, c, numbered 0 to 4. Left closes an open node or
    // else goes to the parent; Right opens a closed node or else goes to the first child. With a
    // page of two, Page Down from b (row 3, top 2) lands on c (row 4), and Page Up from c (row 4,
    // top 3) on b. With no selection, even End picks the first row.
    struct Case {
        const char* From;  // "": no selection
        std::uint16_t Key;
        const char* To;
        const char* Rows;  // after the key
        int Top = 0;       // the first row the view shows
    } cases[] = {
        {"a1", VK_DOWN, "a2", "a a1 a2 b c"},       {"a1", VK_UP, "a", "a a1 a2 b c"},
        {"a", VK_UP, "a", "a a1 a2 b c"},           {"c", VK_DOWN, "c", "a a1 a2 b c"},
        {"a2", VK_HOME, "a", "a a1 a2 b c"},        {"a1", VK_END, "c", "a a1 a2 b c"},
        {"a", VK_NEXT, "a1", "a a1 a2 b c"},        {"b", VK_NEXT, "c", "a a1 a2 b c", 2},
        {"c", VK_PRIOR, "b", "a a1 a2 b c", 3},     {"a1", VK_PRIOR, "a", "a a1 a2 b c"},
        {"a1", VK_LEFT, "a", "a a1 a2 b c"},        {"a", VK_LEFT, "a", "a b c"},
        {"b", VK_LEFT, "b", "a a1 a2 b c"},         {"a2", VK_RIGHT, "a2", "a a1 a2 a21 b c"},
        {"a", VK_RIGHT, "a1", "a a1 a2 b c"},       {"b", VK_RIGHT, "b", "a a1 a2 b c"},
        {"a2", VK_ADD, "a2", "a a1 a2 a21 b c"},    {"a", VK_SUBTRACT, "a", "a b c"},
        {"a", VK_MULTIPLY, "a", "a a1 a2 a21 b c"}, {"", VK_DOWN, "a", "a a1 a2 b c"},
        {"", VK_END, "a", "a a1 a2 b c"},
    };
    Tree->SetPageSize(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.From << " key " << c.Key);
        Tree->GetItems()->Clear();
        Build(Tree->GetItems(), "a(a1 a2(a21)) b c");
        N("a")->Expand(false);
        if (*c.From) N(c.From)->SetSelected(true);
        // The page keys depend on the row at the top of the view, so it is set after the
        // selection, which may ask for a scroll of its own.
        Tree->SetTopRow(c.Top);
        // Discards the request made by selecting the starting node, so the one read after the key
        // can only come from the key.
        Tree->TakeScrollRequest();
        Log.TreeChanges.clear();

        // Hands the message straight to the tree, without the queue.
        Tree->HandleInput(KeyMessage(Tree, c.Key));
        EXPECT_EQ(Tree->GetSelected(), N(c.To));
        EXPECT_EQ(VisibleRows(*Tree), c.Rows);
        EXPECT_EQ(Log.TreeChanges.size(), std::string(c.From) == c.To ? 0u : 1u);
        // A scroll is asked for even when the selection stays, as with Up on the first row, so the
        // key brings the selected node back into view.
        EXPECT_EQ(Tree->TakeScrollRequest(), N(c.To));
    }
}

TEST_F(TreeView, WantsTheNavigationKeysAndTakesThem) {
    struct Case {
        std::uint16_t Key;
        TShiftState Shift;
        bool Wanted;
    } cases[] = {
        {VK_UP, {}, true},
        {VK_DOWN, TShiftState{ssShift}, true},
        {VK_HOME, {}, true},
        {VK_END, {}, true},
        {VK_PRIOR, {}, true},
        {VK_NEXT, {}, true},
        {VK_LEFT, {}, true},
        {VK_RIGHT, {}, true},
        {VK_ADD, {}, true},
        {VK_SUBTRACT, {}, true},
        {VK_MULTIPLY, {}, true},
        {VK_RETURN, {}, false},
        {VK_TAB, {}, false},
        {VK_ESCAPE, {}, false},
        {VK_DOWN, TShiftState{ssAlt}, false},
    };
    Build(Tree->GetItems(), "a b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(Tree->WantsKey(c.Key, c.Shift), c.Wanted);
        // KeyDown takes the key by reference and sets it to 0 once it has used it, so it needs a
        // variable that it may change.
        std::uint16_t key = c.Key;
        Tree->KeyDown(key, c.Shift);
        EXPECT_EQ(key, c.Wanted ? 0 : c.Key);
    }
}

TEST_F(TreeView, CustomDrawGetsAFreshCanvasAndReportsWhatTheHandlerLeft) {
    Build(Tree->GetItems(), "plain marked chosen");
    // The address of NavyMark serves as a tag: the log's draw handler restyles the nodes that
    // carry it, and plain carries none.
    N("marked")->SetData(&NavyMark);
    N("chosen")->SetData(&NavyMark);
    // A colour of its own for the tree shows whether an unstyled row starts from the tree's font.
    Tree->GetFont()->SetColor(clGreen);

    TCustomDrawResult marked = Tree->PaintNode(N("marked"));
    EXPECT_EQ(marked.FontColor, clNavy);
    EXPECT_EQ(marked.FontStyle, TFontStyles{fsBold});
    EXPECT_FALSE(marked.PaintImages);
    EXPECT_FALSE(marked.DefaultDraw);
    TCustomDrawResult plain = Tree->PaintNode(N("plain"));  // nothing of the navy row is left
    EXPECT_EQ(plain.FontColor, clGreen);
    EXPECT_EQ(plain.FontStyle, TFontStyles{});
    EXPECT_EQ(plain.BrushColor, Tree->GetColor());
    EXPECT_TRUE(plain.PaintImages);
    EXPECT_TRUE(plain.DefaultDraw);
    EXPECT_EQ(Log.Draws.back().State, TCustomDrawState{});
    EXPECT_EQ(Log.Draws.back().Stage, cdPrePaint);

    N("chosen")->SetSelected(true);
    TCustomDrawResult chosen = Tree->PaintNode(N("chosen"));
    EXPECT_EQ(Log.Draws.back().State, TCustomDrawState{cdsSelected});
    // FontColorThen is the colour the handler found on entry. The canvas already held the
    // highlight colours, then the handler set navy over the text and left the brush alone.
    EXPECT_EQ(Log.Draws.back().FontColorThen, clHighlightText);
    EXPECT_EQ(chosen.FontColor, clNavy);
    EXPECT_EQ(chosen.BrushColor, clHighlight);
    Tree->SetFocus();
    Tree->PaintNode(N("chosen"));
    EXPECT_EQ(Log.Draws.back().State, (TCustomDrawState{cdsSelected, cdsFocused}));

    // Without a handler the tags have no effect: the selected row keeps the highlight text and the
    // other falls back to the tree's green.
    Tree->OnAdvancedCustomDrawItem = {};
    EXPECT_EQ(Tree->PaintNode(N("chosen")).FontColor, clHighlightText);
    EXPECT_EQ(Tree->PaintNode(N("marked")).FontColor, clGreen);
}

TEST_F(TreeView, InputMessagesSelectExpandAndToggle) {
    Build(Tree->GetItems(), "a(a1) b");
    Post(TInputMessage::imSelectNode, N("b"));
    DispatchInput();
    EXPECT_EQ(Tree->GetSelected(), N("b"));
    // Selecting by message also moves the focus to the tree.
    EXPECT_TRUE(Tree->Focused());
    EXPECT_EQ(Log.TreeChanges.size(), 1u);

    Post(TInputMessage::imExpandNode, N("a"));
    DispatchInput();
    EXPECT_TRUE(N("a")->GetExpanded());
    Post(TInputMessage::imCollapseNode, N("a"));
    DispatchInput();
    EXPECT_FALSE(N("a")->GetExpanded());

    // A double click selects the node, runs OnDblClick and only then toggles it, so the handler
    // still sees a closed. The second double click below closes it again.
    Post(TInputMessage::imDblClick, N("a"));
    DispatchInput();
    EXPECT_EQ(Tree->GetSelected(), N("a"));
    EXPECT_EQ(Log.DblClicks, 1);
    EXPECT_FALSE(Log.ExpandedAtDblClick);  // OnDblClick runs first
    EXPECT_TRUE(N("a")->GetExpanded());
    Post(TInputMessage::imDblClick, N("a"));
    DispatchInput();
    EXPECT_FALSE(N("a")->GetExpanded());
}

TEST_F(TreeView, MessagesForFreedNodesAreDropped) {
    Build(Tree->GetItems(), "a(a1) b");
    Post(TInputMessage::imSelectNode, N("a1"));
    Post(TInputMessage::imExpandNode, N("a"));
    Post(TInputMessage::imSelectNode, N("b"));
    N("a")->Delete();
    // Deleting a takes a1 with it, so the messages for both leave the queue and only the one for b
    // remains.
    EXPECT_EQ(InputQueue().Size(), 1u);
    Tree->GetItems()->Clear();
    EXPECT_TRUE(InputQueue().Empty());
}

// The next node made takes the slot a deleted node leaves, so a message
// kept for the deleted node would reach the new one.
TEST_F(TreeView, ANodeInAFreedSlotGetsNoMessageForTheNodeBefore) {
    Build(Tree->GetItems(), "a b");
    // The address is kept as an integer because the pointer itself may not be used once the node
    // is freed.
    auto freed = reinterpret_cast<std::uintptr_t>(N("a"));
    Post(TInputMessage::imSelectNode, N("a"));
    N("a")->Delete();
    TTreeNode* again = Tree->GetItems()->AddChild(nullptr, "again");
    // If the new node lay elsewhere, the checks below would pass without testing anything, so the
    // test stops here.
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(again), freed) << "the slot is taken again";
    DispatchInput();
    EXPECT_EQ(Tree->GetSelected(), nullptr);
    EXPECT_TRUE(Log.TreeChanges.empty());
}

TEST_F(TreeView, HandlersMayDeleteTheNodeTheyAreCalledFor) {
    Build(Tree->GetItems(), "a(a1) b");
    // The double click selects a first, so the node is gone before OnDblClick and the toggle are
    // reached. OnDblClick must still run once, and the toggle must not touch the freed node.
    Log.Then = [this] { N("a")->Delete(); };  // in OnChange, as the node is selected
    Post(TInputMessage::imDblClick, N("a"));
    DispatchInput();
    EXPECT_EQ(Shape(Tree->GetItems()), "b");
    EXPECT_EQ(Log.DblClicks, 1);

    // With b selected beforehand, the double click changes no selection, so Then first runs in
    // OnDblClick, just before the toggle.
    N("b")->SetSelected(true);
    Log.Then = [this] { N("b")->Delete(); };  // in OnDblClick
    Post(TInputMessage::imDblClick, N("b"));
    DispatchInput();
    EXPECT_EQ(Tree->GetItems()->GetCount(), 0);
}

TEST_F(TreeView, MessagesNamingForeignItemsRaise) {
    TTreeView other(nullptr);
    Build(other.GetItems(), "x");
    TListView list(nullptr);
    // Calling HandleInput directly lets the exception reach the test without passing through the
    // queue.
    EXPECT_THROW(Tree->HandleInput(ItemMessage(TInputMessage::imSelectNode, Tree, other.GetItems()->GetFirstNode())),
                 EInvalidOperation);
    EXPECT_THROW(Tree->HandleInput(ItemMessage(TInputMessage::imExpandNode, Tree, list.GetItems()->Add())),
                 EInvalidOperation);
    Tree->HandleInput(ItemMessage(TInputMessage::imSelectNode, Tree, nullptr));  // a click beside the nodes
    EXPECT_EQ(Tree->GetSelected(), nullptr);
}

TEST_F(TreeView, ImagesAreForgottenWhenTheImageListIsDestroyed) {
    auto* first = new TImageList(nullptr);
    auto* second = new TImageList(nullptr);
    Tree->SetImages(first);
    Tree->SetImages(second);
    // The first list was already replaced, so its end must not clear the reference to the second.
    delete first;
    EXPECT_EQ(Tree->GetImages(), second);
    delete second;
    EXPECT_EQ(Tree->GetImages(), nullptr);
}

TEST_F(TreeView, SettingsArePublishedWithTheirDefaults) {
    // A row holds the property name, its default, a different value and a getter to read the
    // setting back.
    const TPublishedSetting settings[] = {
        {"Indent", 19, 7, [&] { return Tree->GetIndent(); }},
        {"ReadOnly", 0, 1, [&] { return int(Tree->GetReadOnly()); }},
        {"RowSelect", 0, 1, [&] { return int(Tree->GetRowSelect()); }},
        {"HideSelection", 1, 0, [&] { return int(Tree->GetHideSelection()); }},
        {"ShowButtons", 1, 0, [&] { return int(Tree->GetShowButtons()); }},
        {"ShowLines", 1, 0, [&] { return int(Tree->GetShowLines()); }},
        {"ShowRoot", 1, 0, [&] { return int(Tree->GetShowRoot()); }},
        {"SortType", stNone, stBoth, [&] { return int(Tree->GetSortType()); }},
        {"TabStop", 1, 0, [&] { return int(Tree->GetTabStop()); }},
        {"ToolTips", 1, 0, [&] { return int(Tree->GetToolTips()); }},
    };
    ExpectPublishedSettings(Tree, settings);
    EXPECT_EQ(GetObjectProp(Tree, "Items"), Tree->GetItems());
    // This list is destroyed at the end of the test while the tree lives on in the fixture, so the
    // tree has to drop its reference, as the image list test above checks.
    TImageList images(nullptr);
    SetObjectProp(Tree, GetPropInfo(Tree, "Images"), &images);
    EXPECT_EQ(Tree->GetImages(), &images);
    for (const char* event : {"OnChange", "OnAdvancedCustomDrawItem"})
        EXPECT_EQ(PropKind(GetPropInfo(Tree, event)), tkMethod) << event;
    EXPECT_THROW(Tree->SetIndent(-1), EInvalidOperation);
}

namespace {

// The visible rows by a walk of the nodes and their expanded flags.
std::vector<TTreeNode*> WalkedRows(const TTreeView& tree) {
    std::vector<TTreeNode*> rows;
    std::vector<TTreeNode*> pending;
    // The stack is read from its back, so the roots go in at the front: for roots a and b it holds
    // b, a, and a comes out first.
    for (TTreeNode* root = tree.GetItems()->GetFirstNode(); root; root = root->GetNextSibling())
        pending.insert(pending.begin(), root);
    while (!pending.empty()) {
        TTreeNode* node = pending.back();
        pending.pop_back();
        rows.push_back(node);
        // A collapsed node gives its own row but hides the whole branch, even where nodes inside
        // it are still flagged as expanded.
        if (!node->GetExpanded()) continue;
        // Pushed last to first, so that the first child is popped next and its branch is finished
        // before its next sibling.
        for (int i = node->GetCount() - 1; i >= 0; --i) pending.push_back(node->GetItem(i));
    }
    return rows;
}

}  // namespace

// The rows follow each expansion in place, without being made again: every
// way of expanding and collapsing, on big and small child lists (a big one
// is expanded through the slots), between edits that renumber the tree,
// must leave the rows of a walk, and every node must know its row.
TEST(TreeViewRows, RandomExpansionsLeaveTheRowsOfAWalk) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The generator yields the same sequence for the same seed, so a seed named in a failure
        // replays the same steps.
        std::mt19937 random(seed);
        // Gives an index from 0 to n - 1. n must not be 0, which is why an empty list is tested
        // for before a parent is picked.
        auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
        TTreeView tree(nullptr);
        TTreeNodes& items = *tree.GetItems();
        std::vector<TTreeNode*> nodes;
        items.BeginUpdate();
        for (int i = 0; i < 3000; ++i) {
            // A few parents take most children, so that some lists hold over a thousand.
            TTreeNode* parent = nodes.empty() || pick(10) == 0 ? nullptr
                                : pick(3) == 0                 ? nodes[pick(std::min<std::size_t>(nodes.size(), 4))]
                                                               : nodes[pick(nodes.size())];
            // Only 50 different texts for 3000 nodes, so the sort meets many equal ones.
            nodes.push_back(items.AddChild(parent, "n" + std::to_string(pick(50))));
        }
        tree.AlphaSort(true);
        items.EndUpdate();
        for (int step = 0; step < 300; ++step) {
            TTreeNode* node = nodes[pick(nodes.size())];
            // Cases 0 to 7 have one chance in twelve each; the other four values fall to the plain
            // Expand, which keeps branches opening against the full collapses.
            switch (pick(12)) {
            case 0: node->Expand(true); break;
            case 1: node->Collapse(true); break;
            case 2: node->MakeVisible(); break;
            case 3: tree.FullExpand(); break;
            case 4: tree.FullCollapse(); break;
            case 5:  // a renumbered tree, after the rows were made
                // Asking for the count makes the rows current, so the insertion that follows has
                // to invalidate or update rows that exist.
                tree.VisibleRowCount();
                nodes.push_back(items.AddChild(node, "late"));
                break;
            case 6:
                // Only childless nodes are deleted, because children would be freed with their
                // parent and leave dangling pointers in nodes. The lower limit keeps the list from
                // running empty, which pick could not handle.
                if (node->GetHasChildren() || nodes.size() < 10) break;
                std::erase(nodes, node);
                node->Delete();
                break;
            case 7: node->Collapse(false); break;
            default: node->Expand(false); break;
            }
            // Checks after about one step in four, so that several changes can pile up before the
            // rows are asked for.
            if (pick(4) != 0) continue;
            std::vector<TTreeNode*> rows = WalkedRows(tree);
            // The count comes first and stops the test on a mismatch, so the loop below stays
            // within the tree's rows.
            ASSERT_EQ(tree.VisibleRowCount(), static_cast<int>(rows.size()));
            for (std::size_t r = 0; r < rows.size(); ++r) ASSERT_EQ(tree.VisibleRow(static_cast<int>(r)), rows[r]);
            // Goes through hidden nodes too, which must answer -1 and not a row they had earlier.
            for (TTreeNode* n : nodes) {
                auto at = std::find(rows.begin(), rows.end(), n);
                ASSERT_EQ(tree.VisibleRowOf(n), at == rows.end() ? -1 : static_cast<int>(at - rows.begin()));
            }
        }
    }
}

// Expanding a branch expands every node in it that has children, and
// collapsing one collapses them all, through the slots or by a walk.
TEST(TreeViewRows, RecursiveExpansionReachesEveryNodeOfTheBranch) {
    // One short and one long child list, to reach both ways of expanding.
    for (int children : {3, 2000}) {
        SCOPED_TRACE(children);
        TTreeView tree(nullptr);
        TTreeNodes& items = *tree.GetItems();
        TTreeNode* top = items.AddChild(nullptr, "top");
        TTreeNode* other = items.AddChild(nullptr, "other");
        items.AddChild(other, "other's");
        // Each c gets a child g, since a node without children would have nothing to expand.
        for (int i = 0; i < children; ++i) items.AddChild(items.AddChild(top, "c"), "g");
        // Counts the children of top whose flag differs from the wanted one, so 0 means that all
        // agree and a failure shows how many do not.
        auto all = [&](bool expanded) {
            int wrong = 0;
            for (TTreeNode* c = top->GetFirstChild(); c; c = c->GetNextSibling()) wrong += c->GetExpanded() != expanded;
            return wrong;
        };
        top->Expand(true);
        EXPECT_EQ(all(true), 0);
        EXPECT_FALSE(other->GetExpanded());
        // The two roots plus a c and a g for each child: 2 + 2 * 3 = 8 rows for the short list.
        // The child of other stays hidden.
        EXPECT_EQ(tree.VisibleRowCount(), 2 + 2 * children);
        top->Collapse(true);
        EXPECT_EQ(all(false), 0);
        EXPECT_EQ(tree.VisibleRowCount(), 2);
        // Opening top alone must show just the c nodes, 2 + 3 = 5 rows for the short list. A flag
        // left set by the recursive collapse would bring its g back as an extra row.
        top->Expand(false);
        EXPECT_EQ(tree.VisibleRowCount(), 2 + children);
    }
}
