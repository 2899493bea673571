// Objects that the host destroys while the viewer shows them: a host timer
// frees a component that tree and list point at, replaces a plain object
// it publishes, frees the root, or frees something the tree never showed.
// The viewer drops every node and row the moment a shown object goes and
// builds the tree anew at the next idle moment; nothing reads freed memory
// (AddressSanitizer would say so).
#include <functional>
#include <utility>

#include "tests/viewer/ViewerFixture.h"

namespace {

// The host's side: a timer that runs what a test gives it once it is due.
class TTimedHost : public TComponent {
    RTL_CLASS(TTimedHost, TComponent)
public:
    static constexpr int Interval = 100;
    TTimedHost() : TComponent(nullptr), FTimer(new TTimer(this)) {
        FTimer->SetEnabled(false);
        FTimer->SetInterval(Interval);
        FTimer->OnTimer = TNotifyEvent(this, &TTimedHost::TimerFired);
    }
    void Later(std::function<void()> action) {
        FAction = std::move(action);
        FTimer->SetEnabled(true);
    }
    void TimerFired(TObject*) {
        FTimer->SetEnabled(false);
        FAction();
    }

private:
    TTimer* FTimer;
    std::function<void()> FAction;
};

RTL_PUBLISHED(TTimedHost) { RTL_METHODS(TimerFired); }

// Publishes a string list that it may replace with a new one.
class TLinesOwner : public TComponent {
    RTL_CLASS(TLinesOwner, TComponent)
public:
    TLinesOwner(TComponent* owner, const char* name) : TComponent(owner), FLines(new TStringList) { SetName(name); }
    ~TLinesOwner() override { delete FLines; }
    TStrings* GetLines() const { return FLines; }
    // The new list is made first, so that it cannot take the old one's address.
    void ReplaceLines() { delete std::exchange(FLines, new TStringList); }

private:
    TStringList* FLines;
};

RTL_PUBLISHED(TLinesOwner) { p.Property("Lines", &TLinesOwner::GetLines); }

class DestroyedWhileShownTest : public ViewerTest {
protected:
    DestroyedWhileShownTest() {
        Holder.Link = &*Victim;
        Open(&Root);
    }

    // What the viewer held the moment the host's action was done.
    struct TAtOnce {
        int Nodes = -1;
        int Rows = -1;
    };
    // Selects the node and, given a row, jumps from it to its object's node,
    // so that the selection, the list and Go back all hold on to something;
    // then lets the host act once its timer is due.
    TAtOnce HostActs(const std::string& path, const char* jumpFrom, std::function<void()> action) {
        TAtOnce atOnce;
        Host.Later([&, action] {
            action();
            atOnce = {View->TreeView1->GetItems()->GetCount(), View->ListView1->GetItems()->GetCount()};
        });
        Driver.Then([&, path](THeadlessDriver& d) { d.SelectNode(View->TreeView1, Node(path)); })
            .Then([&, jumpFrom](THeadlessDriver& d) {
                if (!jumpFrom) return;
                d.SelectRow(View->ListView1, Row(jumpFrom));
                d.ChooseMenu(View->GotoSource1);
            })
            .Then([&](THeadlessDriver& d) { d.AdvanceTime(TTimedHost::Interval); })
            .Then([](THeadlessDriver&) {});
        Driver.Run();
        return atOnce;
    }

    TTimedHost Host;
    std::unique_ptr<TPart> Victim = std::make_unique<TPart>(&Root, "Victim");
    TGadget* VictimsChild = new TGadget(&*Victim, "Child");
    TPart Holder{&Root, "Holder"};
    TLinesOwner LinesOwner{&Root, "Owner"};
};

TEST_F(DestroyedWhileShownTest, AShownComponentThatGoesDropsEverythingAtOnceAndTheTreeIsBuiltAgain) {
    TTreeNode* victim = Node("TPart* Root|Components|TPart* Victim");
    const unsigned shown = View->ObjectTree().Generation();
    TAtOnce atOnce = HostActs("TPart* Root|Components|TPart* Holder", "Link", [&] {
        EXPECT_EQ(View->TreeView1->GetSelected(), victim) << "the jump reached the victim";
        Holder.Link = nullptr;  // as the host lets go of what it frees
        Victim.reset();
    });
    EXPECT_EQ(atOnce.Nodes, 0) << "no node outlives the component";
    EXPECT_EQ(View->ObjectTree().LossSince(shown), TTreeLoss::ObjectDestroyed) << "what pointed into it asks why";
    EXPECT_EQ(atOnce.Rows, 0);
    EXPECT_NE(View->TreeView1->GetItems()->GetFirstNode(), nullptr) << "built again once idle";
    EXPECT_NE(FindNode(View->TreeView1, "TPart* Root|Components|TPart* Holder"), nullptr) << Tree();
    EXPECT_EQ(FindNode(View->TreeView1, "TPart* Root|Components|TPart* Victim"), nullptr);
    EXPECT_EQ(FindNode(View->TreeView1, "TPart* Root|Components|TPart* Holder|Objects"), nullptr) << Tree();
    EXPECT_TRUE(View->TreeView1->GetItems()->GetFirstNode()->GetExpanded());
    EXPECT_EQ(View->TreeView1->GetSelected(), nullptr);
    EXPECT_EQ(View->ListView1->GetItems()->GetCount(), 0);
    View->GoBackAction->Update();
    EXPECT_FALSE(View->GoBackAction->GetEnabled());
}

TEST_F(DestroyedWhileShownTest, APlainObjectItsOwnerReplacesIsHeardOfToo) {
    TStrings* before = LinesOwner.GetLines();
    TAtOnce atOnce = HostActs("TPart* Root|Components|TLinesOwner* Owner|Objects|TStrings* Lines", nullptr,
                              [&] { LinesOwner.ReplaceLines(); });
    EXPECT_EQ(atOnce.Nodes, 0);
    TTreeNode* lines = Node("TPart* Root|Components|TLinesOwner* Owner|Objects|TStrings* Lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetData(), LinesOwner.GetLines());
    EXPECT_NE(lines->GetData(), before);
}

TEST_F(DestroyedWhileShownTest, TheRootThatGoesLeavesAnEmptyTree) {
    auto root = std::make_unique<TPart>(nullptr, "Other");
    new TPart(root.get(), "Child");
    Open(root.get());
    TAtOnce atOnce = HostActs("TPart* Other|Components|TPart* Child", nullptr, [&] { root.reset(); });
    EXPECT_EQ(atOnce.Nodes, 0);
    EXPECT_EQ(View->TreeView1->GetItems()->GetCount(), 0);
}

TEST_F(DestroyedWhileShownTest, WhatTheTreeNeverShowedChangesNothing) {
    auto stranger = std::make_unique<TPart>(&Root, "Stranger");  // came after the build
    TTreeNode* selected = Node("TPart* Root|Components|TPart* Holder");
    const unsigned shown = View->ObjectTree().Generation();
    HostActs("TPart* Root|Components|TPart* Holder", nullptr, [&] { stranger.reset(); });
    EXPECT_TRUE(View->ObjectTree().IsCurrent(shown));
    EXPECT_EQ(View->TreeView1->GetSelected(), selected) << "the same tree, the same selection";
    EXPECT_NE(View->ListView1->GetItems()->GetCount(), 0);
}

// The build of a tree that shows a failing getter stops with a message box,
// whose loop runs the host's timer.
class DestroyedUnderTheBuildsMessageTest : public DestroyedWhileShownTest {
protected:
    DestroyedUnderTheBuildsMessageTest() {
        Host.Later([&] {
            Holder.Link = nullptr;
            Victim.reset();
        });
    }
    void CloseBox(THeadlessDriver& d) {
        Messages.push_back(MessageText(d.ActiveForm()));
        d.Key(VK_ESCAPE);
    }
    void ExpectRebuilt() {
        EXPECT_EQ(FindNode(View->TreeView1, "TPart* Root|Components|TPart* Victim"), nullptr);
        EXPECT_NE(FindNode(View->TreeView1, "TPart* Root|Components|TBroken* Broken"), nullptr) << Tree();
        EXPECT_TRUE(View->TreeView1->GetItems()->GetFirstNode()->GetExpanded());
        EXPECT_FALSE(View->TreeView1->GetItems()->IsUpdating());
    }

    TBroken Broken{&Root};
    std::vector<std::string> Messages;
};

TEST_F(DestroyedUnderTheBuildsMessageTest, TheTreeIsBuiltAgainUnderTheOpenBoxAndTheFirstBuildLetsGo) {
    Driver.Then([&](THeadlessDriver& d) { d.AdvanceTime(TTimedHost::Interval); })
        .Then([&](THeadlessDriver& d) { CloseBox(d); })   // the box of the build the destruction started
        .Then([&](THeadlessDriver& d) { CloseBox(d); });  // the first box again
    View->RefreshAction->Execute();
    EXPECT_EQ(Messages, (std::vector<std::string>{"not connected", "not connected"}));
    EXPECT_EQ(Driver.PendingSteps(), 0);
    ExpectRebuilt();
}

TEST_F(DestroyedUnderTheBuildsMessageTest, ABoxClosedInTheSameTurnLeavesTheDroppedTreeToTheNextIdleMoment) {
    Driver.Then([&](THeadlessDriver& d) {
        d.AdvanceTime(TTimedHost::Interval);
        CloseBox(d);
    });
    View->RefreshAction->Execute();
    EXPECT_EQ(Messages, std::vector<std::string>{"not connected"});
    EXPECT_EQ(View->TreeView1->GetItems()->GetCount(), 0) << "dropped, and not touched again by the first build";
    Driver.Then([](THeadlessDriver&) {}).Then([&](THeadlessDriver& d) { CloseBox(d); });
    Driver.Run();
    EXPECT_EQ(Messages, (std::vector<std::string>{"not connected", "not connected"}));
    ExpectRebuilt();
}

}  // namespace
