// The search of the object tree, on a tree built as the viewer builds it
// but with no viewer window: names and classes at once, properties in
// slices that end where the clock says, references, and hits dropped with
// the tree they point into.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/viewer/Fixtures.h"
#include "vcl/TreeView.h"
#include "viewer/ObjectSearch.h"
#include "viewer/ObjectTree.h"

namespace {

// Its Text getter raises an Exception, a std::exception or no exception at all.
class TFailingText : public TComponent {
    RTL_CLASS(TFailingText, TComponent)
public:
    TFailingText(TComponent* owner, const char* name, int how) : TComponent(owner), How(how) { SetName(name); }
    // The three cases need different handlers: the library's own exception class, a standard
    // exception, and a bare int that no handler for an exception class would catch.
    AnsiString GetText() const {
        if (How == 0) throw EPropertyError("not connected");
        if (How == 1) throw std::runtime_error("runtime failure");
        throw How;
    }
    int How;
};

}  // namespace

RTL_PUBLISHED(TFailingText) { p.Property("Text", &TFailingText::GetText); }

namespace {

// The kinds the viewer's filters start with.
TTypeKinds StartingKinds() {
    TTypeKinds kinds;
    for (TTypeKind kind : {tkString, tkLString, tkWString, tkClass, tkMethod, tkVariant}) kinds.Include(kind);
    return kinds;
}

// Beta holds Alpha through both its properties, so Alpha shows at its home
// and twice under Beta's Objects folder; the Failing components' Text
// getters raise. The clock moves by Tick at each reading.
class ObjectSearchTest : public ::testing::Test {
protected:
    ObjectSearchTest() {
        Beta.Link = &Alpha;
        Beta.Other = &Alpha;
        Build();
    }

    // The root's tree anew, as a rebuild makes it.
    void Build(const TTreeSwitches& switches = {}) {
        Tree.Forget(TTreeLoss::Rebuilt);
        Tree.Nodes().Clear();
        TTreeNode* root = Tree.AddRootNode(&Root);
        Tree.AddChildNodes(root, &Root, switches);
        Tree.Complete(root);
    }
    TSearchQuery Query(const char* text) const {
        TSearchQuery query;
        query.Text = text;
        query.Kinds = StartingKinds();
        return query;
    }
    // Each hit as "node path: match".
    static std::string Hits(const TCObjectSearch& search) {
        std::string out;
        for (const TSearchHit& hit : search.Hits())
            out += TCObjectTree::NodePath(hit.Node).str() + ": " + hit.Match.str() + "\n";
        return out;
    }
    // A slice of an idle moment's budget.
    bool Slice(TCObjectSearch& search) { return search.Slice(Clock + 8); }
    void RunToTheEnd(TCObjectSearch& search) {
        while (Slice(search)) {
        }
    }

    TTreeView View{nullptr};
    TCObjectTree Tree{View};
    std::int64_t Clock = 0;
    int Tick = 0;
    TCObjectSearch Search{Tree, [this] { return Clock += Tick; }};
    TPart Root{nullptr, "Root"};
    TPart Alpha{&Root, "Alpha"};
    TPart Beta{&Root, "Beta"};
    TGadget Gadget{&Root, "Gadget"};
    // The number at the end of each name is also the way its getter fails.
    TFailingText Failing0{&Root, "Failing0", 0};
    TFailingText Failing1{&Root, "Failing1", 1};
    TFailingText Failing2{&Root, "Failing2", 2};
};

TEST_F(ObjectSearchTest, NamesAndClassesAreAnsweredAtOnceOverEveryNodeButFolders) {
    TCObjectSearch& search = Search;
    search.Find(Query("alpha"));
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Done);
    EXPECT_EQ(Hits(search),
              "TPart* Root | Components | TPart* Alpha: Name\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Name\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Name\n")
        << "home and reference nodes alike, in absolute order";

    TSearchQuery classes = Query("control");
    classes.Names = false;
    search.Find(classes);
    EXPECT_EQ(Hits(search), "TPart* Root | Controls | TGadget* Gadget: Class TGraphicControl\n")
        << "the first of the class and its ancestors that matches";

    classes.Text = "Components";
    search.Find(classes);
    EXPECT_EQ(Hits(search), "") << "a folder's caption is no class, and folders are never hits";
    classes.Names = true;
    search.Find(classes);
    EXPECT_EQ(Hits(search), "") << "nor names";

    // Read at once in memory order, or node by node in absolute order as a
    // search that reads properties does (none are read here): the same hits.
    for (const char* text : {"a", "t", "?e", "*"}) {
        search.Find(Query(text));
        const std::string atOnce = Hits(search);
        TSearchQuery sliced = Query(text);
        sliced.PropertyValues = true;
        sliced.Kinds = TTypeKinds();
        search.Find(sliced);
        RunToTheEnd(search);
        EXPECT_EQ(Hits(search), atOnce) << text;
    }

    TSearchQuery matchCase = Query("ALPHA");
    matchCase.MatchCase = true;
    search.Find(matchCase);
    EXPECT_EQ(Hits(search), "");
}

TEST_F(ObjectSearchTest, PropertyNamesAndValuesAsTheListShowsThemAFailingGetterReadingFourQuestionMarks) {
    TCObjectSearch& search = Search;
    TSearchQuery query = Query("*");
    query.Names = query.ClassNames = false;
    query.PropertyValues = true;
    query.Kinds = TTypeKinds().Include(tkLString);
    search.Find(query);
    EXPECT_TRUE(search.Running()) << "reading properties waits for the slices";
    RunToTheEnd(search);
    EXPECT_EQ(Hits(search),
              "TPart* Root: Name = Root\n"
              "TPart* Root | Components | TFailingText* Failing0: Name = Failing0\n"
              "TPart* Root | Components | TFailingText* Failing0: Text = ????\n"
              "TPart* Root | Components | TFailingText* Failing1: Name = Failing1\n"
              "TPart* Root | Components | TFailingText* Failing1: Text = ????\n"
              "TPart* Root | Components | TFailingText* Failing2: Name = Failing2\n"
              "TPart* Root | Components | TFailingText* Failing2: Text = ????\n"
              "TPart* Root | Components | TPart* Alpha: Name = Alpha\n"
              "TPart* Root | Components | TPart* Beta: Name = Beta\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Name = Alpha\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Name = Alpha\n"
              "TPart* Root | Controls | TGadget* Gadget: Caption = \n"
              "TPart* Root | Controls | TGadget* Gadget: Hint = \n"
              "TPart* Root | Controls | TGadget* Gadget: Name = Gadget\n"
              "TPart* Root | Controls | TGadget* Gadget | Objects | TFont* Font: Name = MS Sans Serif\n")
        << "whatever a getter raises, the search goes on";

    query.Kinds = StartingKinds();

    query.Text = "Alpha";
    search.Find(query);
    RunToTheEnd(search);
    EXPECT_EQ(Hits(search),
              "TPart* Root | Components | TPart* Alpha: Name = Alpha\n"
              "TPart* Root | Components | TPart* Beta: Link = Alpha\n"
              "TPart* Root | Components | TPart* Beta: Other = Alpha\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Name = Alpha\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Name = Alpha\n");

    query.Text = "link";
    query.PropertyNames = true;
    query.PropertyValues = false;
    search.Find(query);
    RunToTheEnd(search);
    EXPECT_EQ(Hits(search),
              "TPart* Root: Property Link\n"
              "TPart* Root | Components | TPart* Alpha: Property Link\n"
              "TPart* Root | Components | TPart* Beta: Property Link\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Property Link\n"
              "TPart* Root | Components | TPart* Beta | Objects | TObject* Alpha: Property Link\n");

    query.Kinds = TTypeKinds().Include(tkInteger);
    search.Find(query);
    RunToTheEnd(search);
    EXPECT_EQ(Hits(search), "") << "only the kinds asked for are read";
}

TEST_F(ObjectSearchTest, ReferencesAreTheNodesWhosePropertiesHoldTheObjectNotItsOwner) {
    TCObjectSearch& search = Search;
    search.FindReferences(&Alpha);
    RunToTheEnd(search);
    EXPECT_EQ(Hits(search),
              "TPart* Root | Components | TPart* Beta: Property Link\n"
              "TPart* Root | Components | TPart* Beta: Property Other\n");
    search.FindReferences(&Root);
    RunToTheEnd(search);
    EXPECT_EQ(Hits(search), "");

    // An object the tree does not show (the Objects folders are off) goes
    // while the search runs: nothing is compared with what comes at its address.
    auto* link = new TLink;
    Alpha.Other = link;
    Build({.Objects = false});
    search.FindReferences(link);
    Slice(search);
    EXPECT_EQ(Hits(search), "TPart* Root | Components | TPart* Alpha: Property Other\n");
    Alpha.Other = nullptr;
    delete link;
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Dropped);
    EXPECT_TRUE(search.DroppedForDestroyedObject());
    EXPECT_FALSE(Slice(search));
}

// The tree of 80 owned parts and their folders: slices of 16, 32 and 64
// nodes while the clock stands still, and as many as the deadline allows
// once it moves.
TEST_F(ObjectSearchTest, ASliceReadsTwiceTheNodesOfTheOneBeforeUntilTheClockSaysItsTimeIsUp) {
    std::vector<std::unique_ptr<TPart>> parts;
    for (int i = 0; i < 80; ++i) parts.push_back(std::make_unique<TPart>(&Beta, ("Part" + std::to_string(i)).c_str()));
    Build();
    TCObjectSearch& search = Search;
    TSearchQuery query = Query("Part");
    query.Names = query.ClassNames = false;
    query.PropertyValues = true;
    search.Find(query);
    std::vector<int> positions;
    while (Slice(search)) positions.push_back(search.Position());
    positions.push_back(search.Position());
    EXPECT_EQ(positions, (std::vector<int>{16, 48, search.Total()}));
    EXPECT_EQ(search.Hits().size(), 80u) << "each part's Name";

    search.Find(query);
    Slice(search);
    search.Stop();
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Stopped);
    EXPECT_FALSE(Slice(search)) << "a stopped search reads no more";
    EXPECT_EQ(search.Position(), 16);

    // A millisecond a reading: the first node is read before the clock is,
    // then one a millisecond until the clock reaches the deadline.
    Tick = 1;
    search.Find(query);
    EXPECT_TRUE(search.Slice(Clock + 5));
    EXPECT_EQ(search.Position(), 5);
    EXPECT_TRUE(search.Slice(Clock));
    EXPECT_EQ(search.Position(), 6) << "a deadline passed still reads one node";
}

TEST_F(ObjectSearchTest, EndsAtTheMostHitsItKeeps) {
    std::vector<std::unique_ptr<TPart>> parts;
    for (int i = 0; i < TCObjectSearch::MaxHits; ++i) parts.push_back(std::make_unique<TPart>(&Beta));
    Build({.NoNames = true});
    TCObjectSearch& search = Search;
    search.Find(Query("TPart"));
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Done);
    EXPECT_TRUE(search.ReachedMaxHits());
    ASSERT_EQ(search.Hits().size(), static_cast<std::size_t>(TCObjectSearch::MaxHits));
    // The first ones in absolute order, though the nodes are read in the order they lie in memory.
    EXPECT_EQ(search.Hits().front().Node, Tree.Nodes().GetFirstNode());
    EXPECT_TRUE(
        std::is_sorted(search.Hits().begin(), search.Hits().end(), [](const TSearchHit& a, const TSearchHit& b) {
            return a.Node->GetAbsoluteIndex() < b.Node->GetAbsoluteIndex();
        }));
    EXPECT_LT(search.Hits().back().Node->GetAbsoluteIndex(), search.Total() - 1);

    TSearchQuery values = Query("TPart");
    values.PropertyValues = true;
    search.Find(values);
    RunToTheEnd(search);
    EXPECT_TRUE(search.ReachedMaxHits());
    EXPECT_LT(search.Position(), search.Total()) << "a search that reads properties stops there";
}

// The tree says when it was forgotten and why: rebuilt, or taken by a
// shown object that went (the viewer forgets it so; DestroyedWhileShownTest).
TEST_F(ObjectSearchTest, HitsGoWithTheTreeTheyPointIntoAndSayWhy) {
    TCObjectSearch& search = Search;
    search.Find(Query("Alpha"));
    EXPECT_FALSE(search.DropIfStale());
    Build();
    EXPECT_TRUE(search.DropIfStale());
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Dropped);
    EXPECT_TRUE(search.Hits().empty());
    EXPECT_FALSE(search.DroppedForDestroyedObject());

    TSearchQuery query = Query("Alpha");
    query.PropertyValues = true;
    search.Find(query);
    EXPECT_TRUE(search.Running());
    Tree.Forget(TTreeLoss::ObjectDestroyed);
    Tree.Nodes().Clear();
    EXPECT_FALSE(Slice(search));
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Dropped);
    EXPECT_TRUE(search.DroppedForDestroyedObject());

    // Begun on the emptied tree before it is built anew.
    search.Find(query);
    Build();
    EXPECT_FALSE(Slice(search));
    EXPECT_EQ(search.State(), TCObjectSearch::TState::Dropped);
    EXPECT_FALSE(search.DroppedForDestroyedObject()) << "the loss came before this search's tree";
}

// Who shows the hits hears of each drop as it happens, whatever dropped
// them: a rebuild found stale, or the object whose references are listed
// destroyed, while the search runs or once it is done.
TEST_F(ObjectSearchTest, EachDropIsHeardOnceWithTheHitsAlreadyGone) {
    std::vector<std::size_t> heard;  // the hits left when a drop was heard
    TCObjectSearch search(
        Tree, [this] { return Clock; }, [&] { heard.push_back(search.Hits().size()); });
    search.Find(Query("Alpha"));
    Build();
    EXPECT_TRUE(search.DropIfStale());
    EXPECT_FALSE(search.DropIfStale());
    EXPECT_EQ(heard, std::vector<std::size_t>{0});

    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "done");
        heard.clear();
        auto held = std::make_unique<TPart>(&Root, "Held");
        Beta.Link = held.get();
        Build();
        search.FindReferences(held.get());
        if (!running) RunToTheEnd(search);
        EXPECT_EQ(search.Hits().size(), running ? 0u : 1u);
        Beta.Link = &Alpha;
        held.reset();
        EXPECT_EQ(heard, std::vector<std::size_t>{0});
        EXPECT_EQ(search.State(), TCObjectSearch::TState::Dropped);
        EXPECT_TRUE(search.DroppedForDestroyedObject());
        EXPECT_FALSE(Slice(search));
        EXPECT_EQ(heard.size(), 1u) << "a slice after the drop drops nothing again";
    }
}

}  // namespace
