// Chains 100,000 links deep, of each kind the tree follows: components
// owned by the one before, windowed controls owned and parented by the one
// before, plain objects held by the one before. Built, searched, selected
// and destroyed on the ordinary stack, however deep (under AddressSanitizer
// too, whose frames are large).
#include <sys/resource.h>

#include <algorithm>
#include <memory>

#include "tests/viewer/ViewerFixture.h"

namespace {

constexpr int Depth = 100'000;

// The root, then per link a folder and the link's node.
struct TChainStep {
    const char* Folder;
    std::string Caption;
    TObject* Object;
};

class TChain {
public:
    virtual ~TChain() = default;
    virtual TObject* Link(int i) const = 0;
    // The nodes one link brings beside its folder and its own node.
    virtual int NodesBeside() const { return 0; }
    virtual TChainStep Step(int i) const = 0;
};

class TPartChain : public TChain {
public:
    explicit TPartChain(TComponent* root) {
        for (TComponent* owner = root; static_cast<int>(FParts.size()) < Depth; owner = FParts.back())
            FParts.push_back(new TPart(owner, "Part"));
    }
    TObject* Link(int i) const override { return FParts[i]; }
    TChainStep Step(int i) const override { return {"Components", "TPart* Part", FParts[i]}; }

private:
    std::vector<TPart*> FParts;
};

class TWindowChain : public TChain {
public:
    explicit TWindowChain(TComponent* root) {
        FWindows.push_back(new TWindow(root, "Window"));
        while (static_cast<int>(FWindows.size()) < Depth) {
            auto* window = new TWindow(FWindows.back(), "Window");
            window->SetParent(FWindows.back());
            FWindows.push_back(window);
        }
    }
    TObject* Link(int i) const override { return FWindows[i]; }
    int NodesBeside() const override { return 2; }  // each window's Objects folder with its font
    TChainStep Step(int i) const override { return {"Controls", "TWindow* Window", FWindows[i]}; }

private:
    std::vector<TWindow*> FWindows;
};

class TLinkChain : public TChain {
public:
    explicit TLinkChain(TPart* root) : FLinks(Depth) {
        for (int i = 0; i + 1 < Depth; ++i) FLinks[i].First = &FLinks[i + 1];
        root->Link = &FLinks[0];
    }
    TObject* Link(int i) const override { return const_cast<TLink*>(&FLinks[i]); }
    TChainStep Step(int i) const override { return {"Objects", i == 0 ? "TObject* Link" : "TObject* First", Link(i)}; }

private:
    std::vector<TLink> FLinks;
};

struct TChainKind {
    const char* Name;
    std::unique_ptr<TChain> (*Make)(TPart* root);
    friend void PrintTo(const TChainKind& kind, std::ostream* out) { *out << kind.Name; }
};

// The ordinary 8 MB stack for the test's while, whatever the shell allows:
// the main thread's stack grows only as far as the limit at the time.
class TOrdinaryStack {
public:
    TOrdinaryStack() {
        getrlimit(RLIMIT_STACK, &FBefore);
        rlimit ordinary = FBefore;
        ordinary.rlim_cur = std::min<rlim_t>(FBefore.rlim_cur, 8 << 20);
        setrlimit(RLIMIT_STACK, &ordinary);
    }
    ~TOrdinaryStack() { setrlimit(RLIMIT_STACK, &FBefore); }

private:
    rlimit FBefore{};
};

class DeepGraphTest : public ViewerTest, public ::testing::WithParamInterface<TChainKind> {
protected:
    TOrdinaryStack Stack;

    // The node of the last link, found by walking the chain's path.
    TTreeNode* FollowChain(const TChain& chain) {
        TTreeNode* node = View->TreeView1->GetItems()->GetFirstNode();
        for (int i = 0; i < Depth; ++i) {
            TChainStep step = chain.Step(i);
            TTreeNode* folder = node->GetFirstChild();
            while (folder && folder->GetText() != step.Folder) folder = folder->GetNextSibling();
            if (!folder || folder->GetCount() != 1) {
                ADD_FAILURE() << "no single " << step.Folder << " at link " << i;
                return nullptr;
            }
            node = folder->GetFirstChild();
            if (node->GetText().str() != step.Caption || node->GetData() != step.Object) {
                ADD_FAILURE() << "link " << i << " is " << node->GetText().str();
                return nullptr;
            }
        }
        return node;
    }
};

TEST_P(DeepGraphTest, IsBuiltSearchedShownAndDestroyedOnTheOrdinaryStack) {
    auto root = std::make_unique<TPart>(nullptr, "Root");
    std::unique_ptr<TChain> chain = GetParam().Make(root.get());
    Open(root.get());

    TTreeNode* last = FollowChain(*chain);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetLevel(), 2 * Depth);
    EXPECT_EQ(View->TreeView1->GetItems()->GetCount(), 1 + (2 + chain->NodesBeside()) * Depth);
    EXPECT_EQ(View->FindObjectNode(chain->Link(Depth - 1)), last);

    Click(last);
    int row = View->TreeView1->VisibleRowOf(last);
    ASSERT_GE(row, 0);
    EXPECT_EQ(View->TreeView1->VisibleRow(row), last);
    EXPECT_NE(View->ListView1->GetItems()->GetCount(), 0) << "the last link's properties are listed";

    // The root goes first, with the viewer still showing the chain.
    root.reset();
    EXPECT_EQ(View->TreeView1->GetItems()->GetCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, DeepGraphTest,
    ::testing::Values(
        TChainKind{"OwnedComponents",
                   [](TPart* root) -> std::unique_ptr<TChain> { return std::make_unique<TPartChain>(root); }},
        TChainKind{"OwnedAndParentedWindows",
                   [](TPart* root) -> std::unique_ptr<TChain> { return std::make_unique<TWindowChain>(root); }},
        TChainKind{"PlainObjectsThroughProperties",
                   [](TPart* root) -> std::unique_ptr<TChain> { return std::make_unique<TLinkChain>(root); }}),
    [](const ::testing::TestParamInfo<TChainKind>& info) { return std::string(info.param.Name); });

}  // namespace
