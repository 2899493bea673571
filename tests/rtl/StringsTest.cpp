/*
 * Checks how TStringList splits and joins text, reports changes, and treats indexes at and past
 * its ends. Contents are compared as whole vectors through the Lines helper, so a surplus or
 * missing line fails as surely as a wrong one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/SysUtils.h"

namespace {
std::vector<AnsiString> Lines(const TStrings& list) {
    std::vector<AnsiString> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list[i]);
    return lines;
}
}  // namespace

TEST(Strings, SetTextSplitsAtEveryKindOfBreak) {
    struct Case {
        const char* Text;
        std::vector<AnsiString> Lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n", {"a"}},  // a final break adds no empty line
        {"a\r\n", {"a"}},
        {"\n", {""}},
        {"a\n\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
        {"a\r\r\nb", {"a", "", "b"}},
    };
    // One list serves all cases, so each SetText must also replace what the case before it left.
    TStringList list;
    for (const Case& c : cases) {
        list.SetText(c.Text);
        EXPECT_EQ(Lines(list), c.Lines) << c.Text;
    }
}

TEST(Strings, GetTextEndsEveryLineAndReportsOneChange) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.SetText("x\r\ny\rz");
    // Three lines arrive, but listeners hear of a single change.
    EXPECT_EQ(changes, 1);
    // Breaks are normalised: CR LF and CR both come back as LF, and the last line gains one it did
    // not have.
    EXPECT_EQ(list.GetText(), "x\ny\nz\n");
    list.SetText(list.GetText());  // round trip
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"x", "y", "z"}));
    list.Clear();
    EXPECT_EQ(list.GetText(), "");
}

TEST(Strings, TheRevisionGrowsWithEveryChangeInsideAnUpdateOrNot) {
    TStringList list;
    // The steps share one list and depend on their order. Put needs the item from Add, and
    // DeleteItems removes the x and y that InsertItems put in front.
    struct Case {
        const char* Name;
        std::function<void(TStringList&)> Change;
    } cases[] = {
        {"Add", [](TStringList& l) { l.Add("a"); }},
        {"Put", [](TStringList& l) { l.Put(0, "b"); }},
        {"Insert", [](TStringList& l) { l.Insert(0, "c"); }},
        {"Delete", [](TStringList& l) { l.Delete(0); }},
        {"InsertItems",
         [](TStringList& l) {
             l.InsertItems(0, {"x", "y"});
         }},
        {"DeleteItems", [](TStringList& l) { l.DeleteItems(0, 2); }},
        {"SetText", [](TStringList& l) { l.SetText("d\ne"); }},
        {"Clear", [](TStringList& l) { l.Clear(); }},
        {"Put inside an update",
         [](TStringList& l) {
             l.Add("f");
             // Left open on purpose; the matching EndUpdate follows the loop.
             l.BeginUpdate();
             l.Put(0, "g");
         }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = list.Revision();
        c.Change(list);
        EXPECT_GT(list.Revision(), before) << c.Name;
    }
    list.EndUpdate();
    // Sampled after the update is closed, so only the two reads below could alter it.
    const std::uint64_t after = list.Revision();
    list.Get(0);
    list.GetText();
    EXPECT_EQ(list.Revision(), after) << "reading changes nothing";
}

TEST(Strings, IndexOutOfRangeRaisesListError) {
    TStringList list;
    list.Add("only");
    EXPECT_THROW(list.Get(1), EListError);
    EXPECT_THROW(list.Get(-1), EListError);
    // With one item, 1 is still a valid place to insert, namely the end, and 2 is the first that
    // is not.
    EXPECT_THROW(list.Insert(2, "far"), EListError);
    EXPECT_THROW(list.Delete(1), EListError);
    EXPECT_THROW(list.InsertItems(2, {"far"}), EListError);
    // A range that runs past the end is refused whole, not cut down to the items that exist.
    EXPECT_THROW(list.DeleteItems(0, 2), EListError);
    EXPECT_THROW(list.DeleteItems(1, -1), EListError);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"only"})) << "nothing done";
    list.Insert(1, "end");
    // The lookup ignores case.
    EXPECT_EQ(list.IndexOf("END"), 1);
}

TEST(Strings, ItemsGoInAndOutSeveralAtOnce) {
    TStringList list;
    list.SetText("a\nd");
    list.InsertItems(1, {"b", "c"});
    // The list holds four items by now, so index 4 appends.
    list.InsertItems(4, {"e"});
    list.InsertItems(0, {});
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "b", "c", "d", "e"}));
    list.DeleteItems(1, 3);
    // Two items remain, so index 2 is the end; a count of zero is accepted there and removes
    // nothing.
    list.DeleteItems(2, 0);
    EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "e"}));
}
