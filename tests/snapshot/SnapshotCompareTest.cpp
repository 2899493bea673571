/*
 * Tests how two snapshots are compared, from which objects count as the same one to the order and
 * the counts of the differences found. Snapshots are built from lines of text, compared, and the
 * differences turned back into lines, so a failure shows as readable text. A comparison must have
 * run, at once or by steps, before its differences are read. The earlier snapshot is the first
 * argument throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snapshot/SnapshotCompare.h"
#include "tests/snapshot/SnapshotBuilder.h"

namespace {

// Writes a difference as "PATH: PROPERTY OLD -> NEW", "gone PATH" or "new PATH", in the order the
// comparison lists them, so the expected lists check that order too.
std::vector<std::string> Describe(const TCSnapshotComparison& comparison) {
    std::vector<std::string> lines;
    for (const TSnapshotDifference& difference : comparison.Differences()) {
        const TDifferenceTexts texts = comparison.Texts(difference);
        switch (difference.Kind) {
        case TDifferenceKind::Changed:
            lines.push_back(texts.Path + ": " + texts.Property + " " + texts.Old + " -> " + texts.New);
            break;
        case TDifferenceKind::Gone: lines.push_back("gone " + texts.Path); break;
        case TDifferenceKind::New: lines.push_back("new " + texts.Path); break;
        }
    }
    return lines;
}

std::vector<std::string> Compare(const TCSnapshot& before, const TCSnapshot& now) {
    TCSnapshotComparison comparison(before, now);
    comparison.Run();
    return Describe(comparison);
}

// The earlier state for the table of cases. A case repeats it with its own edits and keeps the
// addresses of the objects that stay, as both snapshots carry this run's id and are matched by
// address.
const std::vector<std::string> Graph = {
    "App 10 TApplication | Tag=0",
    "  Components/Form 20 TForm | Caption=Main Tag=0",
    "    Controls/OK 30 TButton | Caption=OK Tag=1",
    "    Controls/Cancel 40 TButton | Caption=Cancel Tag=2",
    "  Components/Timer 50 TTimer | Enabled=True",
};

// Now is the whole later graph, not a patch to the earlier one. Expected is in order: new and
// changed objects as the later snapshot has them, then those gone from the earlier one.
struct TCompareCase {
    const char* Name;
    std::vector<std::string> Now;
    std::vector<std::string> Expected;
};

}  // namespace

TEST(SnapshotCompare, ListsEachKindOfDifferenceOnce) {
    const std::vector<TCompareCase> cases = {
        {"nothing changed", Graph, {}},
        {"a value changed",
         {"App 10 TApplication | Tag=0", "  Components/Form 20 TForm | Caption=Main Tag=0",
          "    Controls/OK 30 TButton | Caption=Go Tag=1", "    Controls/Cancel 40 TButton | Caption=Cancel Tag=2",
          "  Components/Timer 50 TTimer | Enabled=True"},
         {"App|Components|Form|Controls|OK: Caption OK -> Go"}},
        {"a component freed, its children with it",
         {"App 10 TApplication | Tag=0", "  Components/Timer 50 TTimer | Enabled=True"},
         {"gone App|Components|Form", "gone App|Components|Form|Controls|OK",
          "gone App|Components|Form|Controls|Cancel"}},
        {"a component created",
         {"App 10 TApplication | Tag=0", "  Components/Form 20 TForm | Caption=Main Tag=0",
          "    Controls/OK 30 TButton | Caption=OK Tag=1", "    Controls/Cancel 40 TButton | Caption=Cancel Tag=2",
          "    Controls/Help 60 TButton | Caption=Help Tag=3", "  Components/Timer 50 TTimer | Enabled=True"},
         {"new App|Components|Form|Controls|Help"}},
        {"all three at once, grouped by object",
         {"App 10 TApplication | Tag=5", "  Components/Form 20 TForm | Caption=Main Tag=0",
          "    Controls/OK 30 TButton | Caption=OK Tag=1", "    Controls/Help 60 TButton | Caption=Help Tag=3",
          "  Components/Timer 50 TTimer | Enabled=False"},
         {"App: Tag 0 -> 5", "new App|Components|Form|Controls|Help", "App|Components|Timer: Enabled True -> False",
          "gone App|Components|Form|Controls|Cancel"}},
        {"a property only one side has",
         {"App 10 TApplication | Tag=0", "  Components/Form 20 TForm | Caption=Main Tag=0",
          "    Controls/OK 30 TButton | Caption=OK Hint=go Tag=1", "    Controls/Cancel 40 TButton | Caption=Cancel",
          "  Components/Timer 50 TTimer | Enabled=True"},
         {"App|Components|Form|Controls|OK: Hint (none) -> go",
          "App|Components|Form|Controls|Cancel: Tag 2 -> (none)"}},
    };
    const TCSnapshot before = BuildSnapshot(Graph);
    for (const TCompareCase& c : cases) EXPECT_EQ(Compare(before, BuildSnapshot(c.Now)), c.Expected) << c.Name;
}

TEST(SnapshotCompare, MatchesByAddressInThisRunAndByPlaceOtherwise) {
    // OK renamed to Go: the same object while its address holds, another one
    // when the earlier snapshot came from a file (or its object was freed).
    const std::vector<std::string> renamed = {
        "App 10 TApplication | Tag=0", "  Components/Form 20 TForm | Caption=Main Tag=0",
        "    Controls/Go 30 TButton | Caption=OK Name=Go Tag=1",
        "    Controls/Cancel 40 TButton | Caption=Cancel Tag=2", "  Components/Timer 50 TTimer | Enabled=True"};
    const std::vector<std::string> named = {
        "App 10 TApplication | Tag=0", "  Components/Form 20 TForm | Caption=Main Tag=0",
        "    Controls/OK 30 TButton | Caption=OK Name=OK Tag=1",
        "    Controls/Cancel 40 TButton | Caption=Cancel Tag=2", "  Components/Timer 50 TTimer | Enabled=True"};
    // While the address holds, 0x30 is one object whose Name changed, and the path shown is the
    // later snapshot's, Go rather than OK.
    const std::vector<std::string> byAddress = {"App|Components|Form|Controls|Go: Name OK -> Go"};
    const std::vector<std::string> byPlace = {"new App|Components|Form|Controls|Go",
                                              "gone App|Components|Form|Controls|OK"};
    EXPECT_EQ(Compare(BuildSnapshot(named), BuildSnapshot(renamed)), byAddress);
    // Run id 0 keeps the earlier addresses from counting, so OK and Go differ by place and come
    // out as one new and one gone object, though both stand at 0x30.
    EXPECT_EQ(Compare(BuildSnapshot(named, 0), BuildSnapshot(renamed)), byPlace);
    TCSnapshot freed = BuildSnapshot(named);
    freed.AddressFreed(0x30);
    EXPECT_EQ(Compare(freed, BuildSnapshot(renamed)), byPlace);
    // An address that now holds an object of another class names another object.
    EXPECT_EQ(Compare(BuildSnapshot({"App 10 TApplication", "  Components/A 20 TTimer"}),
                      BuildSnapshot({"App 10 TApplication", "  Components/B 20 TButton"})),
              (std::vector<std::string>{"new App|Components|B", "gone App|Components|A"}));
}

TEST(SnapshotCompare, ObjectsOfOnePlaceAreMatchedInTheirOrder) {
    const std::vector<std::string> before = {"App 10 TApplication", "  Font 20 TFont | Size=8",
                                             "  Font 30 TFont | Size=9", "  Font 40 TFont | Size=10"};
    const std::vector<std::string> now = {"App 11 TApplication", "  Font 21 TFont | Size=8",
                                          "  Font 31 TFont | Size=12"};
    // All the fonts share the path App|Font, so the first pairs with the first (8 and 8, no
    // difference), the second with the second (9 and 12), and the third, 10, is left over. Id 0
    // and the new addresses rule out a match by address.
    EXPECT_EQ(Compare(BuildSnapshot(before, 0), BuildSnapshot(now)),
              (std::vector<std::string>{"App|Font: Size 9 -> 12", "gone App|Font"}));
}

TEST(SnapshotCompare, StepsEndWhereARunEndsAndCountWhatTheyFound) {
    std::vector<std::string> before = {"App 10 TApplication"}, now = {"App 10 TApplication"};
    for (int i = 0; i < 2000; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "  Components/C%d %x TTimer | Interval=%d", i, 0x100 + i, i);
        before.push_back(line);
        // Interval changes sign where i divides by 3: C6 goes from 6 to -6, C8 keeps 8. C7 is not
        // one of those, so leaving it out of the later snapshot makes it gone without lowering the
        // number of changed properties.
        std::snprintf(line, sizeof line, "  Components/C%d %x TTimer | Interval=%d", i, 0x100 + i, i % 3 ? i : -i);
        if (i != 7) now.push_back(line);
    }
    const TCSnapshot was = BuildSnapshot(before), is = BuildSnapshot(now);
    TCSnapshotComparison whole(was, is);
    whole.Run();
    TCSnapshotComparison stepped(was, is);
    int steps = 0;
    double progress = 0;
    // Step returns true while work remains, so the loop ends with the comparison complete. With a
    // callback that answers true each time the work must be split into more than ten steps, and
    // progress may stand still but not fall back.
    while (stepped.Step([] { return true; })) {
        EXPECT_GE(stepped.Progress(), progress);
        progress = stepped.Progress();
        ++steps;
    }
    EXPECT_GT(steps, 10);
    EXPECT_EQ(Describe(stepped), Describe(whole));
    EXPECT_EQ(whole.GoneObjects(), 1u);
    EXPECT_EQ(whole.NewObjects(), 0u);
    EXPECT_EQ(whole.ChangedProperties(), 666u);  // every third one but C0, as -0 prints as 0
    EXPECT_EQ(whole.ChangedObjects(), whole.ChangedProperties());
    // App has no properties and C7 no partner, so 1999 of the 2000 intervals are compared.
    EXPECT_EQ(whole.ComparedProperties(), 1999u);
}
