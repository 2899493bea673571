/*
 * Checks how a property list is filled from an object and what can be read from it afterwards:
 * which entries a set of kinds lets in, their order, lookup by name, and the objects behind
 * class-typed entries. Lists are filled from sample objects and compared by entry name or by
 * record pointer, with the full count taken from the type data of the class. A fill replaces both
 * the object and the entries of the one before, so a test may use one list for several fills.
 * Values are not part of a fill: they are read from the live object when asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "plist/PList.h"
#include "rtl/Properties.h"
#include "tests/plist/SampleObjects.h"
#include "tests/support/Printers.h"

namespace {

// Takes in each kind from 0 to TypeKindCount - 1, so a fill with this set filters nothing out.
TTypeKinds AllKinds() {
    TTypeKinds kinds;
    for (int k = 0; k < TypeKindCount; ++k) kinds.Include(k);
    return kinds;
}

std::vector<AnsiString> Names(const TCPropInfoList& list) {
    std::vector<AnsiString> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetItem(i)->Name.ToAnsi());
    return names;
}

// Gives the record pointers, so two lists compare equal only when they hold the same records in
// the same order. Names alone could not tell a redeclared property from the inherited one.
std::vector<PPropInfo> Items(const TCPropInfoList& list) {
    std::vector<PPropInfo> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.GetItem(i));
    return items;
}

// Comes from the type data and not from a list, so it can serve to check one. The object must not
// be null.
int PublishedCount(TObject* object) { return GetTypeData(object->ClassInfo())->PropCount; }

// A missing name fails the test but still gives index 0, so that the caller has something to go on
// with.
int IndexOf(const TCPropInfoList& list, const char* name) {
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Name.ToAnsi() == name) return i;
    ADD_FAILURE() << name << " is not listed";
    return 0;
}

// Redeclares Font with a field of its own, so the inherited record would
// read another object than the one the class publishes under that name.
class TRedeclaring : public TSample {
    RTL_CLASS(TRedeclaring, TSample)
public:
    // Separate from the inherited FFont, so a test can point the two at different fonts and see
    // which one was read.
    TSampleFont* FOwnFont = nullptr;
};

}  // namespace

// The name differs from the inherited "Font" only in case, so a lookup of either spelling has to
// end at this record.
RTL_PUBLISHED(TRedeclaring) { p.Property("FONT", &TRedeclaring::FOwnFont, &TRedeclaring::FOwnFont); }

TEST(KindName, NamesEveryKindAndUnknownOutsideTheTable) {
    // Stands in the order of the kinds' values, since the loop below uses the kind as the index.
    // If TypeKindCount grows, a name must be added here, or the loop reads past the end.
    const char* names[] = {"Unknown", "Integer", "Char",   "Enumeration", "Float",   "String",
                           "Set",     "Class",   "Method", "WChar",       "LString", "WString",
                           "Variant", "Array",   "Record", "Interface",   "Int64",   "DynArray"};
    for (int kind = 0; kind < TypeKindCount; ++kind) EXPECT_STREQ(KindName(kind), names[kind]) << kind;
    // The last kind is 17, so 18 is the first value above the table and -1 the first below it.
    for (int kind : {-1, 18, 255, INT_MIN, INT_MAX}) EXPECT_STREQ(KindName(kind), "Unknown") << kind;
    TCPropInfoList list;
    // EXPECT_EQ on two char pointers compares the addresses, not the text.
    EXPECT_EQ(list.KindName(17), KindName(17));  // one shared table
}

TEST(PropInfoListFill, NullObjectLeavesTheListEmpty) {
    TSample sample;
    // Filled first, so that the null fill has entries and an object to drop.
    TCPropInfoList list(&sample, AllKinds());
    EXPECT_EQ(list.Fill(nullptr, AllKinds()), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Object(), nullptr);
    EXPECT_FALSE(list.HasList());

    TCPropInfoList empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Object(), nullptr);
    EXPECT_FALSE(empty.HasList());
}

TEST(PropInfoListFill, EmptySetStillHoldsTheObjectAndAnArray) {
    TSample sample;
    TCPropInfoList list;
    // No kind is let in, so nothing is counted, yet the object is taken. HasList tells such a fill
    // from a list that was cleared or never filled.
    EXPECT_EQ(list.Fill(&sample, TTypeKinds()), 0);
    EXPECT_EQ(list.Object(), &sample);
    EXPECT_TRUE(list.HasList());
    list.Clear();
    EXPECT_EQ(list.Object(), nullptr);
    EXPECT_FALSE(list.HasList());
}

TEST(PropInfoListFill, AllKindsListEveryPropertyInNameOrder) {
    TSample sample;
    TCPropInfoList list(&sample, AllKinds());
    EXPECT_EQ(list.Count(), PublishedCount(&sample));
    auto names = Names(list);
    // Fails only where a name comes before the one in front of it; two equal neighbours would
    // pass.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const AnsiString& a, const AnsiString& b) { return CompareText(a, b) < 0; }));
    // A class without published properties gets a list too.
    TSampleHandler handler;
    EXPECT_EQ(list.Fill(&handler, AllKinds()), 0);
    EXPECT_TRUE(list.HasList());
}

TEST(PropInfoListFill, EachKindSelectsExactlyItsProperties) {
    // The names stand in list order, because the vectors are compared element by element. A
    // property added to TSample needs its name here, or the total at the end falls short of the
    // published count.
    struct Case {
        TTypeKind Kind;
        std::vector<AnsiString> Names;
    } cases[] = {
        {tkUnknown, {}},
        {tkInteger, {"Cardinal", "Count", "Foreign", "Minus", "Zero"}},
        {tkChar, {"Letter"}},
        {tkEnumeration, {"Shape"}},
        {tkFloat, {"Million", "Nought", "Ratio"}},
        {tkString, {"Short"}},
        {tkSet, {"NoShapes", "Shapes"}},
        {tkClass, {"Empty", "Failing", "Font", "Named", "Unnamed"}},
        {tkMethod, {"OnNamed", "OnNone", "OnPlain", "OnUnnamed"}},
        {tkWChar, {"WideLetter"}},
        {tkLString, {"Caption"}},
        {tkWString, {"Wide"}},
        {tkVariant, {"Nothingness", "Number"}},
        {tkArray, {"Array"}},
        {tkRecord, {"Record"}},
        {tkInterface, {"Interface"}},
        {tkInt64, {"Int64"}},
        {tkDynArray, {"DynArray"}},
    };
    TSample sample;
    TCPropInfoList list;
    std::size_t total = 0;
    for (const Case& c : cases) {
        // Foreign is among the integers although its getter throws, so this also shows that a fill
        // reads no values.
        EXPECT_EQ(list.Fill(&sample, TTypeKinds{c.Kind}), static_cast<int>(c.Names.size())) << KindName(c.Kind);
        EXPECT_EQ(Names(list), c.Names) << KindName(c.Kind);
        total += c.Names.size();
    }
    EXPECT_EQ(total, static_cast<std::size_t>(PublishedCount(&sample)));  // the table misses none
    // Two kinds in one set add up: five integer properties and one char give 6.
    EXPECT_EQ(list.Fill(&sample, TTypeKinds{tkInteger, tkChar}), 6);
}

TEST(PropInfoListFill, ClassesListHoldsTheClassTypedEntries) {
    TSampleGraph graph;
    TCPropInfoList byKind(&graph.Sample, TTypeKinds{tkClass});
    TObject* classes = new TCClassesPropInfoList(&graph.Sample);
    // A cast to a reference throws on the wrong type, so the checks below never run on a null
    // pointer.
    auto& list = dynamic_cast<TCClassesPropInfoList&>(*classes);
    EXPECT_EQ(Items(list), Items(byKind));
    EXPECT_EQ(list.Object(), &graph.Sample);
    EXPECT_EQ(classes->ClassName(), "TCClassesPropInfoList");
    EXPECT_EQ(classes->ClassParent(), TCPropInfoList::StaticClass());
    delete classes;  // through TObject, as the object tree frees it
}

TEST(PropInfoListFill, SecondFillReplacesTheFirst) {
    TSample sample;
    TSampleFont font;
    TCPropInfoList list(&sample, AllKinds());
    // The font publishes one property, so the count falls from the sample's full list to 1 and no
    // earlier entry may still be found.
    EXPECT_EQ(list.Fill(&font, AllKinds()), 1);
    EXPECT_EQ(list.Object(), &font);
    EXPECT_EQ(Names(list), std::vector<AnsiString>{"Size"});
    EXPECT_EQ(list.FindByName("Caption"), nullptr);
}

TEST(PropInfoListFindByName, MatchesIgnoringCaseOnlyAmongListedEntries) {
    TSample sample;
    TCPropInfoList list(&sample, AllKinds());
    // The run-time library's own lookup gives the expected record, independently of the list.
    PPropInfo caption = GetPropInfo(&sample, "Caption");
    // The whole name has to match: a part of it, a longer name and the empty name all find
    // nothing.
    struct Case {
        const char* Name;
        PPropInfo Expected;
    } cases[] = {
        {"Caption", caption}, {"caption", caption},  {"CAPTION", caption},
        {"Capt", nullptr},    {"Captions", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(list.FindByName(c.Name), c.Expected) << c.Name;

    list.Fill(&sample, TTypeKinds{tkInteger});
    EXPECT_EQ(list.FindByName("Caption"), nullptr);  // left out by the filter
    EXPECT_NE(list.FindByName("zero"), nullptr);
    // Zero was listed by the integer fill just above, so not finding it now is the work of the
    // clear.
    list.Clear();
    EXPECT_EQ(list.FindByName("Zero"), nullptr);
}

TEST(PropInfoListGetObject, ReadsOnlyClassTypedEntries) {
    TSampleGraph graph;
    TCPropInfoList list(&graph.Sample, AllKinds());
    // Null comes about in two ways here. Empty is class-typed and holds no object, while Count,
    // Foreign and OnNamed are of other kinds and are not read.
    struct Case {
        const char* Name;
        TObject* Expected;
    } cases[] = {
        {"Empty", nullptr},   {"Unnamed", &graph.Anonymous}, {"Named", &graph.Button1}, {"Font", &graph.Font},
        {"Count", nullptr},   {"Foreign", nullptr},  // its getter throws if read at all
        {"OnNamed", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(list.GetObject(IndexOf(list, c.Name)), c.Expected) << c.Name;

    graph.Sample.FFont = nullptr;  // read live, not cached
    EXPECT_EQ(list.GetObject(IndexOf(list, "Font")), nullptr);
    // The list catches nothing: a failing getter reaches the caller.
    EXPECT_THROW(list.GetObject(IndexOf(list, "Failing")), EPropertyError);
}

TEST(PropInfoListGetObject, ReadsTheRedeclaredPropertyAsItsNameDoes) {
    TSampleGraph graph;
    TSampleFont own;
    TRedeclaring object;
    // The two fields get different fonts, so a result of &own proves that the redeclared record
    // was used.
    object.FFont = &graph.Font;
    object.FOwnFont = &own;
    TCClassesPropInfoList list(&object);
    int font = IndexOf(list, "FONT");
    EXPECT_EQ(list.GetItem(font), GetPropInfo(&object, "Font"));
    EXPECT_EQ(list.GetObject(font), &own);
    EXPECT_EQ(list.GetObject(font), GetObjectProp(&object, "Font"));
}

// A list keeps its array for the next fill when it is large enough; each
// fill must still list what a fresh list lists.
TEST(PropInfoListFill, RefillsListWhatFreshListsList) {
    TSampleGraph graph;
    TRedeclaring redeclaring;
    // The classes publish one property, many, none, many, one and many again, so fills follow both
    // larger and smaller ones.
    TObject* objects[] = {&graph.Font, &graph.Sample, &graph.Handler, &redeclaring, &graph.Font, &graph.Sample};
    TCPropInfoList list;
    TCClassesPropInfoList classes(&graph.Handler);
    for (TObject* object : objects) {
        SCOPED_TRACE(object->ClassName().str());
        // The narrower sets come after the full one, so entries left over from it would show up in
        // the comparison.
        for (TTypeKinds kinds : {AllKinds(), TTypeKinds{tkClass}, TTypeKinds{tkInteger, tkMethod}}) {
            EXPECT_EQ(list.Fill(object, kinds), TCPropInfoList(object, kinds).Count());
            EXPECT_EQ(Items(list), Items(TCPropInfoList(object, kinds)));
            EXPECT_EQ(list.Object(), object);
        }
        EXPECT_EQ(classes.Fill(object), TCClassesPropInfoList(object).Count());
        EXPECT_EQ(Items(classes), Items(TCClassesPropInfoList(object)));
    }
}
