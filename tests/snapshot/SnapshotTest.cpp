/*
 * Tests the parts of a snapshot that comparing and saving rest on: texts pooled under ids, the
 * paths of objects, and whether an address still names its object. The pool is tested alone; the
 * rest goes through snapshots built from lines of text, whose objects are indexed from 0 in the
 * order of the lines. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "snapshot/Snapshot.h"
#include "tests/snapshot/SnapshotBuilder.h"

TEST(TextPool, EachTextIsKeptOnceUnderOneId) {
    TCTextPool pool;
    EXPECT_EQ(pool.Intern(""), 0u);
    std::vector<TTextId> ids;
    // Enough texts to grow the index several times over.
    for (int i = 0; i < 5000; ++i) ids.push_back(pool.Intern("value " + std::to_string(i)));
    // Ids handed out before the index grew must still be found, and still give their own text,
    // afterwards.
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(pool.Intern("value " + std::to_string(i)), ids[i]);
        EXPECT_EQ(pool.Text(ids[i]), "value " + std::to_string(i));
    }
    // The 5000 values and the empty text, which was interned first; the second round of Intern
    // added none.
    EXPECT_EQ(pool.Count(), 5001u);
    TTextId found = 0;
    EXPECT_TRUE(pool.Find("value 4999", found));
    EXPECT_EQ(found, ids[4999]);
    EXPECT_FALSE(pool.Find("value 5000", found));
    // Texts with bytes a C string would cut short stay whole.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(pool.Text(pool.Intern(withNul)), withNul);
    EXPECT_NE(pool.Intern(withNul), pool.Intern("a"));
    // Longer than the chunks texts are kept in, and the texts after it.
    const std::string long3MB(3 << 20, 'x');
    const TTextId big = pool.Intern(long3MB), after = pool.Intern("after");
    EXPECT_EQ(pool.Text(big), long3MB);
    EXPECT_EQ(pool.Text(after), "after");
    EXPECT_EQ(pool.Intern(long3MB), big);
}

TEST(Snapshot, PathsRunFromTheRootThroughFolders) {
    const TCSnapshot snapshot = BuildSnapshot({
        "TApplication*_Application 10 TApplication | Tag=0",
        "  Components/TForm*_Main 20 TForm | Caption=Main",
        "    Controls/TButton*_OK 30 TButton | Caption=OK Tag=1",
        "    Font:_TFont 40 TFont",
    });
    ASSERT_EQ(snapshot.Objects().size(), 4u);
    EXPECT_EQ(snapshot.PathOf(0), "TApplication* Application");
    EXPECT_EQ(snapshot.PathOf(2), "TApplication* Application|Components|TForm* Main|Controls|TButton* OK");
    // Its line follows OK's, yet its indent hangs it under Main; having no folder, it adds one
    // part to the path where OK adds two.
    EXPECT_EQ(snapshot.PathOf(3), "TApplication* Application|Components|TForm* Main|Font: TFont");
    EXPECT_EQ(snapshot.RootCaption(), "TApplication* Application");
    ASSERT_EQ(snapshot.PropertiesOf(2).size(), 2u);
    EXPECT_EQ(snapshot.Text(snapshot.PropertiesOf(2)[1].Value), "1");
    EXPECT_TRUE(snapshot.PropertiesOf(3).empty());
}

TEST(Snapshot, AnAddressHoldsOnlyInTheRunThatTookItAndUntilFreed) {
    TCSnapshot ours = BuildSnapshot({"Root 10 TApplication", "  A 20 TTimer"});
    EXPECT_TRUE(ours.AddressHolds(1));
    ours.AddressFreed(0x20);
    EXPECT_FALSE(ours.AddressHolds(1));
    EXPECT_TRUE(ours.AddressHolds(0));
    const TCSnapshot fromAFile = BuildSnapshot({"Root 10 TApplication"}, 0);
    EXPECT_FALSE(fromAFile.AddressHolds(0));
    // A run id other than 0 is not enough: it must be this run's.
    const TCSnapshot anotherRun = BuildSnapshot({"Root 10 TApplication"}, TCSnapshot::ThisRun() + 1);
    EXPECT_FALSE(anotherRun.AddressHolds(0));
}
