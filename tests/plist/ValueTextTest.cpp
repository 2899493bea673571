/*
 * Checks the texts shown for property values, the row texts built on them, and the captions that
 * join a declared type and an object's name. The fixture holds a graph of sample objects and a
 * list of all kinds over its sample; tests look up a record by name and ask the list for its text.
 * Values are read at that moment, so a test may change the graph between calls. A getter that
 * throws EPropertyError shows as question marks, while an exception outside that family reaches
 * the caller.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "plist/NodeCaption.h"
#include "plist/PList.h"
#include "rtl/Properties.h"
#include "tests/plist/SampleObjects.h"
#include "tests/support/Printers.h"

namespace {

TTypeKinds AllKinds() {
    TTypeKinds kinds;
    for (int k = 0; k < TypeKindCount; ++k) kinds.Include(k);
    return kinds;
}

class ValueTextTest : public ::testing::Test {
protected:
    // Has to stand before List: members are made in order of declaration, and List is filled from
    // this graph's sample as it is made.
    TSampleGraph Graph;
    TCPropInfoList List{&Graph.Sample, AllKinds()};

    // A missing name fails the test and gives null, for which the list still has a text, so the
    // test can go on.
    PPropInfo Prop(const char* name) {
        PPropInfo p = List.FindByName(name);
        EXPECT_NE(p, nullptr) << name;
        return p;
    }
    // Gives -1 when the name is not listed, an index that GetRowTexts turns down.
    int Index(const char* name) {
        PPropInfo p = Prop(name);
        for (int i = 0; i < List.Count(); ++i)
            if (List.GetItem(i) == p) return i;
        return -1;
    }
};

}  // namespace

TEST_F(ValueTextTest, RendersEveryKind) {
    // Integers and chars show the signed number and its 32 bits, so the Cardinal 4294967295 reads
    // the same as -1. Floats keep six significant digits: 1234567 becomes 1.23457e+06. Three
    // question marks stand for an object without a name, four for a value that gave no text. A
    // font is no component and takes the property's name, and a handler's plain object is shown by
    // its class.
    struct Case {
        const char* Name;
        const char* Text;
    } cases[] = {
        {"Count", "10 (0xA)"},
        {"Minus", "-1 (0xFFFFFFFF)"},
        {"Zero", "0 (0x0)"},
        {"Cardinal", "-1 (0xFFFFFFFF)"},  // read as signed
        {"Letter", "65 (0x41)"},
        {"WideLetter", "87 (0x57)"},
        {"Shape", "shSquare"},
        {"Ratio", "1.5"},
        {"Million", "1.23457e+06"},
        {"Nought", "0"},
        {"Short", "short"},
        {"Caption", "Hello"},
        {"Wide", "w\xc3\xa9"},
        {"Shapes", "[shCircle,shTriangle]"},
        {"NoShapes", "[]"},
        {"Number", "42"},
        {"Nothingness", "????"},  // a null variant has no text
        {"Int64", "-9223372036854775808"},
        {"Array", ""},
        {"Record", ""},
        {"Interface", ""},
        {"DynArray", ""},
        {"Empty", "NULL"},
        {"Unnamed", "???"},
        {"Named", "Button1"},
        {"Font", "Font"},
        {"Failing", "????"},
        {"OnNone", "NULL"},
        {"OnUnnamed", "::Button1Click"},
        {"OnNamed", "Form1::Button1Click"},
        {"OnPlain", "TSampleHandler::Clicked"},
    };
    for (const Case& c : cases) EXPECT_EQ(List.GetValueText(Prop(c.Name)), c.Text) << c.Name;
    // Catches a property added to TSample without a row above.
    EXPECT_EQ(std::size(cases) + 1, static_cast<std::size_t>(List.Count()));  // all but Foreign
}

TEST_F(ValueTextTest, ReadsTheCurrentValues) {
    // The list is not filled again after these changes, so the new texts show that it keeps
    // records and not values.
    Graph.Sample.FCount = INT_MIN;
    Graph.Button1.SetName("OkButton");
    Graph.Sample.FNumber = Variant(AnsiString("text"));
    EXPECT_EQ(List.GetValueText(Prop("Count")), "-2147483648 (0x80000000)");
    EXPECT_EQ(List.GetValueText(Prop("Named")), "OkButton");
    EXPECT_EQ(List.GetValueText(Prop("Number")), "text");
}

TEST_F(ValueTextTest, ExceptionsOutsideTheExceptionFamilyPass) {
    EXPECT_THROW(List.GetValueText(Prop("Foreign")), std::runtime_error);
    AnsiString name = "before", details = "before";
    EXPECT_THROW(List.GetRowTexts(Index("Foreign"), name, details), std::runtime_error);
}

TEST_F(ValueTextTest, KindsWithoutAReadAndRecordsWithoutAType) {
    // Made by hand to reach kinds the sample does not publish; 200 lies far beyond the last kind,
    // 17. The unknown kind has a word of its own, a kind beyond the table gives an empty text, and
    // a record without a type gives the marks of a failed read.
    TTypeInfo unknown{tkUnknown, AnsiString("TOpaque")};
    TTypeInfo beyond{static_cast<TTypeKind>(200), AnsiString("TBeyond")};
    PTypeInfo unknownType = &unknown, beyondType = &beyond, noType = nullptr;
    TPropInfo unknownProp{&unknownType, 0, 0, 0, 0, 0, 0, AnsiString("Opaque")};
    TPropInfo beyondProp{&beyondType, 0, 0, 0, 0, 0, 0, AnsiString("Beyond")};
    TPropInfo typelessProp{&noType, 0, 0, 0, 0, 0, 0, AnsiString("Typeless")};
    EXPECT_EQ(List.GetValueText(&unknownProp), "Unknown");
    EXPECT_EQ(List.GetValueText(&beyondProp), "");
    EXPECT_EQ(List.GetValueText(&typelessProp), "????");
    EXPECT_EQ(List.GetValueText(nullptr), "????");
}

TEST_F(ValueTextTest, RowTextsGiveValueTypeAndKindLines) {
    // The details are value, type and kind, each ended by a newline, so an empty value still
    // leaves its line and Array starts with a bare newline. Failing keeps its type and kind, which
    // come from the record and need no read.
    struct Case {
        const char* Name;
        const char* Details;
        int Kind;
    } cases[] = {
        {"Zero", "0 (0x0)\nInteger\nInteger\n", tkInteger},
        {"Ratio", "1.5\nDouble\nFloat\n", tkFloat},
        {"Wide", "w\xc3\xa9\nWideString\nWString\n", tkWString},
        {"Array", "\nTSampleArray\nArray\n", tkArray},
        {"Interface", "\nTSampleInterface\nInterface\n", tkInterface},
        {"Named", "Button1\nTPersistent\nClass\n", tkClass},  // the declared type
        {"Failing", "????\nTPersistent\nClass\n", tkClass},
        {"OnNone", "NULL\nTSampleEvent\nMethod\n", tkMethod},
    };
    for (const Case& c : cases) {
        AnsiString name, details;
        EXPECT_EQ(List.GetRowTexts(Index(c.Name), name, details), c.Kind) << c.Name;
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(details, c.Details) << c.Name;
    }
}

TEST_F(ValueTextTest, RowTextsOutOfRangeLeaveTheOutputs) {
    TCPropInfoList empty;
    struct Case {
        const TCPropInfoList* List;
        int Index;
    } cases[] = {{&List, -1}, {&List, List.Count()}, {&List, INT_MIN}, {&List, INT_MAX}, {&empty, 0}};
    for (const Case& c : cases) {
        // Preset, so that an output left alone can be told from one that was emptied.
        AnsiString name = "name", details = "details";
        EXPECT_EQ(c.List->GetRowTexts(c.Index, name, details), -1) << c.Index;
        EXPECT_EQ(name, "name");
        EXPECT_EQ(details, "details");
    }
}

TEST_F(ValueTextTest, ObjectCaptionsNameTheDeclaredType) {
    TCClassesPropInfoList classes(&Graph.Sample);
    // The type is the one the property declares: Named holds a TComponent and is still captioned
    // TPersistent.
    struct Case {
        const char* Name;
        const char* Caption;
    } cases[] = {
        // in list order
        {"Empty", "TPersistent* NULL"},    {"Failing", "TPersistent* ????"}, {"Font", "TSampleFont* Font"},
        {"Named", "TPersistent* Button1"}, {"Unnamed", "TPersistent* ???"},
    };
    // Ends the test on a mismatch, since the loop uses the list's index on the cases and would run
    // past them if the list were longer.
    ASSERT_EQ(static_cast<std::size_t>(classes.Count()), std::size(cases));
    for (int i = 0; i < classes.Count(); ++i) {
        EXPECT_EQ(classes.GetItem(i)->Name.ToAnsi(), cases[i].Name);
        EXPECT_EQ(classes.GetObjectCaption(i), cases[i].Caption);
        std::string joined;
        // Each piece is only a view, so it is copied into the string while the loop still holds
        // the pieces.
        for (std::string_view piece : classes.GetObjectCaptionPieces(i)) joined += piece;
        EXPECT_EQ(joined, cases[i].Caption) << "in pieces";
    }
}

// The name a caption holds is read back from what was written, whatever the name holds.
TEST(NodeCaption, TheNameIsReadBackAsItWasWritten) {
    // The name "a* b" holds the separator itself, so reading back has to cut at the first one:
    // "TPersistent* a* b" gives "a* b", where a cut at the last would give "b". An empty name
    // leaves the caption ending in the separator.
    struct Case {
        const char* Type;
        const char* Name;
    } cases[] = {{"TButton", "OKButton"}, {"TButton", ""}, {"TPersistent", "a* b"}, {"TFont", "????"}};
    // Shared by all cases, so each write meets an older text, at times a longer one, and must
    // leave nothing of it behind.
    std::string buffer = "what the buffer held before, longer than any caption";
    for (const Case& c : cases) {
        const AnsiString caption = NodeCaption(c.Type, c.Name);
        EXPECT_EQ(caption, std::string(c.Type) + "* " + c.Name);
        WriteNodeCaption(buffer, c.Type, c.Name);
        EXPECT_EQ(buffer, caption.str());
        EXPECT_EQ(NodeCaptionName(caption), c.Name);
    }
    EXPECT_EQ(NodeCaptionName("Objects"), "Objects") << "a folder's caption names no type";
}
