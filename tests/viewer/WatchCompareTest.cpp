// Live values, watches and snapshots on small graphs: rows on screen read
// again and lit while a fade runs, the Watch values switch, the watches'
// log and its cap, a watched object freed, and snapshots of the tree.
#include "plist/PList.h"
#include "rtl/Properties.h"
#include "snapshot/SnapshotCompare.h"
#include "tests/viewer/ViewerFixture.h"

namespace {

// Keeps Alpha selected, so that the list holds its rows and a test can rename it and look at the
// Name row. Alpha is a member, so it exists before the constructor's body builds the tree.
class LiveValuesTest : public ViewerTest {
protected:
    LiveValuesTest() {
        Open(&Root);
        Click(Node("TPart* Root|Components|TPart* Alpha"));
    }
    TCLiveValues& Live() { return View->LiveValues(); }
    // A read as an idle moment that is due does it.
    int Read() { return Live().ReadNow(INT64_MAX); }
    // The caption of a row is the property name, so sub-item 0 is the Value column. The mark "
    // lit" lets one comparison check both the value and the highlight.
    std::string NameRow() const {
        TListItem* row = Row("Name");
        return row->GetSubItems()->Get(0).str() + (View->LiveValues().Lit(row) ? " lit" : "");
    }

    TPart Alpha{&Root, "Alpha"};
};

}  // namespace

TEST_F(LiveValuesTest, AChangedRowIsLitUntilItsFadeEndsAndFramesAreAskedForOnlyMeanwhile) {
    // The result of a read is the time to wait until the next one, so it tells whether a fade is
    // running.
    EXPECT_EQ(Read(), TCLiveValues::ReadInterval) << "nothing changed: the next read, and no frame";
    EXPECT_EQ(NameRow(), "Alpha");
    Alpha.SetName("Beta");
    // The clock stands still unless it is moved, and the values are read again only once the
    // interval has passed.
    Driver.AdvanceTime(TCLiveValues::ReadInterval);
    const unsigned requests = View->ListView1->PaintRequests();
    EXPECT_EQ(Read(), TCLiveValues::FadeFrameInterval);
    EXPECT_EQ(NameRow(), "Beta lit");
    EXPECT_GT(View->ListView1->PaintRequests(), requests);
    EXPECT_NE(Node("TPart* Root|Components|TPart* Beta"), nullptr) << "its node shows its new name";
    // Moves exactly to the end of the fade, where the row already counts as no longer lit.
    Driver.AdvanceTime(TCLiveValues::FadeMilliseconds);
    EXPECT_EQ(Read(), TCLiveValues::ReadInterval);
    EXPECT_EQ(NameRow(), "Beta");
}

TEST_F(LiveValuesTest, TheFadeRunsFromTheChangedColourToTheWindowsOver2Seconds) {
    // Halfway, 0x80 and 0xFF give 191.5 and 0xE0 and 0xFF give 239.5, both rounded up to 0xC0 and
    // 0xF0; 0xFF stays. The last case checks that the colour stops at the window's and does not
    // run past it.
    const struct {
        int After;
        std::uint32_t Rgb;
    } cases[] = {
        {0, ColorToRGB(TCLiveValues::ChangedColor)},
        {TCLiveValues::FadeMilliseconds / 2, 0x00C0F0FF},  // halfway from 0x0080E0FF to white
        {TCLiveValues::FadeMilliseconds, ColorToRGB(clWindow)},
        {TCLiveValues::FadeMilliseconds * 3, ColorToRGB(clWindow)},
    };
    // The change is at 1000 and the second argument is the time now, so After is the age of the
    // change.
    for (const auto& c : cases) EXPECT_EQ(ColorToRGB(TCLiveValues::FadeColor(1000, 1000 + c.After)), c.Rgb) << c.After;
}

TEST_F(LiveValuesTest, WatchValuesOffLeavesTheListAsItWasFilled) {
    // The action starts checked, so the first Execute switches it off.
    View->WatchValuesAction->Execute();
    EXPECT_FALSE(View->WatchValuesAction->GetChecked());
    Alpha.SetName("Beta");
    Driver.AdvanceTime(TCLiveValues::ReadInterval);
    Read();
    EXPECT_EQ(NameRow(), "Alpha");
    // The row still holds "Alpha" from before, so the first read after switching on finds a
    // difference.
    View->WatchValuesAction->Execute();
    Driver.AdvanceTime(TCLiveValues::ReadInterval);
    Read();
    EXPECT_EQ(NameRow(), "Beta lit") << "on again, the change shows";
}

TEST(Watches, TheLogKeepsItsLastEntriesAndSaysHowManyWent) {
    THeadlessDriver driver;
    TPart part(nullptr, "Part");
    TCWatchList watches;
    PPropInfo name = GetPropInfo(&part, "Name");
    ASSERT_TRUE(watches.Add(&part, "Part", name));
    EXPECT_FALSE(watches.Add(&part, "Part", name)) << "watched already";
    const std::size_t changes = TCWatchList::MaxLogEntries + 5;
    for (std::size_t i = 1; i <= changes; ++i) {
        // A new name for each read, as changes made between two reads would be logged as one.
        part.SetName(AnsiString("Part" + std::to_string(i)));
        watches.ReadAll();
    }
    // One more read with nothing changed must add no entry, or the counts below would be off by
    // one.
    watches.ReadAll();
    ASSERT_EQ(watches.Log().size(), TCWatchList::MaxLogEntries);
    EXPECT_EQ(watches.Dropped(), 5u);
    // Entry i goes from Part(i-1) to Part(i). The first 5 were dropped, so the oldest one left is
    // the sixth.
    EXPECT_EQ(watches.Log().front().Old, "Part5");
    EXPECT_EQ(watches.Log().front().New, "Part6");
    EXPECT_EQ(watches.Log().back().New, AnsiString("Part" + std::to_string(changes)));
    watches.ClearLog();
    EXPECT_TRUE(watches.Log().empty());
    EXPECT_EQ(watches.Dropped(), 0u);
}

TEST(Watches, AWatchedObjectFreedReadsFreedAndIsLoggedOnce) {
    THeadlessDriver driver;
    TCWatchList watches;
    // On the heap, as the test frees the first while it is watched. The second shows that other
    // watches go on as before.
    auto* part = new TPart(nullptr, "Part");
    auto* kept = new TPart(nullptr, "Kept");
    watches.Add(part, "Part", GetPropInfo(part, "Name"));
    watches.Add(kept, "Kept", GetPropInfo(kept, "Name"));
    // The clock of a new driver starts at 0, so the log entry must carry the time 1500.
    driver.AdvanceTime(1500);
    delete part;
    // The second read finds the object still gone and must not log it again.
    watches.ReadAll();
    watches.ReadAll();
    ASSERT_EQ(watches.Log().size(), 1u);
    EXPECT_EQ(watches.Log()[0].Path, "Part");
    EXPECT_EQ(watches.Log()[0].Old, "Part");
    EXPECT_EQ(watches.Log()[0].New, TCWatchList::FreedText);
    EXPECT_EQ(watches.Log()[0].Time, 1500);
    EXPECT_EQ(watches.Get(0).Value, TCWatchList::FreedText);
    EXPECT_EQ(watches.Get(1).Value, "Kept");
    // Removing goes by position and must work for a watch whose object is gone.
    watches.Remove(0);
    EXPECT_EQ(watches.Count(), 1u);
    delete kept;
}

namespace {

// A small graph with a link, a nested control and plain parts, and a way to take a whole snapshot
// of its tree.
class SnapshotTakingTest : public ViewerTest {
protected:
    SnapshotTakingTest() {
        // Set before Open, which builds the tree from the objects as they are at that moment.
        Alpha.Link = &Link;
        Open(&Root);
    }
    // Runs the taking to its end in one go. The snapshot is handed over to the caller and outlives
    // the taking.
    std::unique_ptr<TCSnapshot> Take() {
        TCSnapshotTaking taking(View->ObjectTree(), [this] { return Driver.Now(); });
        taking.Run();
        return taking.TakeSnapshot();
    }

    // Declared before Alpha, so that it is destroyed after the part that points to it.
    TLink Link;
    TPart Alpha{&Root, "Alpha"};
    TWindow Window{&Root, "Window"};
    TGadget Gadget{&Window, "Gadget"};
};

}  // namespace

TEST_F(SnapshotTakingTest, TwoTakenOneAfterTheOtherCompareAsEqualAndHoldEveryObjectNode) {
    const std::unique_ptr<TCSnapshot> first = Take(), second = Take();
    ASSERT_TRUE(first && second);
    int objectNodes = 0;
    TTreeNodes& nodes = View->ObjectTree().Nodes();
    // Folder nodes such as Components have no object and are not counted.
    for (int i = 0; i < nodes.GetCount(); ++i) objectNodes += TCObjectTree::ObjectOf(nodes.GetNodeFromIndex(i)) ? 1 : 0;
    EXPECT_EQ(first->Objects().size(), static_cast<std::size_t>(objectNodes));
    // Object 0 is the root at node 0, and node 1 is a folder, so object 1 is node 2.
    EXPECT_EQ(first->PathOf(1), SnapshotPathOf(nodes.GetNodeFromIndex(2))) << "below the root's first folder";
    TCSnapshotComparison comparison(*first, *second);
    comparison.Run();
    EXPECT_TRUE(comparison.Differences().empty());
    // Shows that the empty list of differences does not come from comparing nothing.
    EXPECT_EQ(comparison.ComparedProperties(), first->Properties().size());
}

TEST_F(SnapshotTakingTest, SlicesTakeWhatOneRunTakesAndAForgottenTreeDropsTheSnapshot) {
    const std::unique_ptr<TCSnapshot> whole = Take();
    // A clock that moves on at each look ends every slice after one node.
    TCSnapshotTaking sliced(View->ObjectTree(), [this] {
        // The deadline given to Slice below is the time now, so the first look at the clock is
        // already past it.
        Driver.AdvanceTime(1);
        return Driver.Now();
    });
    // Slice returns true while nodes are left, so the loop ends with the taking complete.
    for (bool more = true; more;) {
        const int before = sliced.Position();
        more = sliced.Slice(Driver.Now());
        ASSERT_LE(sliced.Position() - before, 1);
    }
    EXPECT_EQ(sliced.Position(), sliced.Total());
    const std::unique_ptr<TCSnapshot> taken = sliced.TakeSnapshot();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Properties().size(), whole->Properties().size());

    TCSnapshotTaking dropped(View->ObjectTree(), [this] { return Driver.Now(); });
    dropped.Slice(Driver.Now());
    // The rebuild replaces the nodes that the unfinished taking was walking through.
    View->RebuildTree();
    // False means that there is nothing more to do, not that it succeeded; State tells a dropped
    // taking from a finished one.
    EXPECT_FALSE(dropped.Slice(Driver.Now()));
    EXPECT_EQ(dropped.State(), TCSnapshotTaking::TState::Dropped);
    EXPECT_FALSE(dropped.DroppedForDestroyedObject());
    EXPECT_EQ(dropped.TakeSnapshot(), nullptr);
}
