/*
 * Checks the text report of a property record and the wording for its access values. ProcToText
 * turns an object and one 32-bit access value into a text, and PropInfoToText sets such texts and
 * the record's other fields on nine labelled lines. The expected addresses are worked out from the
 * live object and written by the same formatter, so the tests hold wherever the object lies and
 * however a pointer is printed.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "plist/PList.h"
#include "rtl/Properties.h"
#include "tests/plist/SampleObjects.h"
#include "tests/support/Printers.h"

namespace {

// The formatter's own "%p" rendering, whatever it looks like.
AnsiString P(std::uintptr_t value) { return Format("%p", reinterpret_cast<void*>(value)); }

// The parameter converts a derived object to its TObject part first, and that part's address is
// the one the report starts from.
std::uintptr_t AddressOf(const TObject* object) { return reinterpret_cast<std::uintptr_t>(object); }

// Pairs values and labels by position, so the caller must keep the order of the labels. A short
// list still compiles and leaves its last values empty. The last line ends in a newline too.
AnsiString Report(const std::array<AnsiString, 9>& values) {
    static const char* const labels[] = {"Kind = \t\t",    "Name = \t\t",     "GetProc = \t",
                                         "SetProc = \t",   "StoredProc = \t", "Index = \t\t",
                                         "Default = \t\t", "NameIndex = \t",  "Object's Address = \t"};
    AnsiString text;
    for (std::size_t i = 0; i < values.size(); ++i) text += "\t" + AnsiString(labels[i]) + values[i] + "\n";
    return text;
}

}  // namespace

TEST(ProcToText, ClassifiesEveryAccessValue) {
    TSample sample;
    const std::uintptr_t a = AddressOf(&sample);
    // The top byte decides first: 0xFF is a field and 0xFE a virtual, each adding the low 24 bits
    // to the object's address, so 0xFF000010 gives the address plus 16. Other values above 0xFF
    // are static and print the low 24 bits alone. From there down to 1 it is a stored default, and
    // 0 is none. A null object counts as address 0.
    struct Case {
        std::uintptr_t Object;
        std::uint32_t Proc;
        AnsiString Text;
    } cases[] = {
        {a, 0xFF000010, "Field, " + P(a + 16)},
        {a, 0xFF000000, "Field, " + P(a)},
        {a, 0xFFFFFFFF, "Field, " + P(a + 0xFFFFFF)},  // 0xFF wins over 0xFE
        {0, 0xFF000010, "Field, " + P(16)},
        {a, 0xFE000040, "Virtual, " + P(a + 64)},  // the object's address, not its class's
        {a, 0x00401010, "Static, " + P(0x401010)},
        {a, 0x12345678, "Static, " + P(0x345678)},  // without its top byte
        {a, 0xFD000000, "Static, " + P(0)},
        {a, 0x00000100, "Static, " + P(0x100)},
        {a, 0x000000FF, "Stored Default"},
        {a, 0x00000001, "Stored Default"},
        {a, 0x00000000, "Not availible"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProcToText(reinterpret_cast<TObject*>(c.Object), c.Proc), c.Text) << std::hex << c.Proc;
}

TEST(PropInfoToText, FormatsNineLinesFromTheRecord) {
    TSample sample;
    const std::uintptr_t a = AddressOf(&sample);
    // Named variables, because a record holds the address of a type pointer, which has to stay
    // valid while the cases run.
    PTypeInfo stringType = TypeInfoPtr<AnsiString>();
    PTypeInfo integerType = TypeInfoPtr<std::int32_t>();
    // The first record shows how -1 is widened: as an index it prints as the 32-bit 0xFFFFFFFF, as
    // a name index it fills the whole pointer width. The second has a null object, so its field
    // prints as the bare offset 16.
    struct Case {
        TPropInfo Prop;
        TObject* Object;
        AnsiString Expected;
    } cases[] = {
        {{&stringType, 0xFF000010, 0xFE000040, 1, -1, INT32_MIN, -1, AnsiString("Caption")},
         &sample,
         Report({"LString", "Caption", "Field, " + P(a + 16), "Virtual, " + P(a + 64), "Stored Default", P(0xFFFFFFFF),
                 "-2147483648", P(UINTPTR_MAX), P(a)})},
        {{&integerType, 0xFF000010, 0, 0, 5, 0, 3, AnsiString("Count")},
         nullptr,
         Report({"Integer", "Count", "Field, " + P(16), "Not availible", "Not availible", P(5), "0", P(3), P(0)})},
    };
    for (Case& c : cases) EXPECT_EQ(PropInfoToText(&c.Prop, c.Object), c.Expected) << c.Prop.Name.ToAnsi().str();
}

TEST(PropInfoToText, ReportsAPublishedProperty) {
    TSample sample;
    const std::uintptr_t a = AddressOf(&sample);
    PPropInfo count = GetPropInfo(&sample, "Count");
    // Counted from the TObject part, as the report does. Count is read and written straight
    // through its field, so the get and set lines carry the same text.
    auto offset = static_cast<std::uintptr_t>(reinterpret_cast<const char*>(&sample.FCount) -
                                              reinterpret_cast<const char*>(static_cast<TObject*>(&sample)));
    AnsiString field = "Field, " + P(a + offset);
    EXPECT_EQ(PropInfoToText(count, &sample),
              Report({"Integer", "Count", field, field, "Stored Default", P(0x80000000u), "-2147483648", P(0), P(a)}));
}

TEST(PropInfoToText, UnreadableRecordGivesTheEmptyText) {
    // The record itself can be read but leads to a null type. Like a null record, it has to give
    // an empty text and not an exception.
    PTypeInfo noType = nullptr;
    TPropInfo typeless{&noType, 0, 0, 0, 0, 0, 0, AnsiString("Typeless")};
    EXPECT_EQ(PropInfoToText(&typeless, nullptr), "");
    EXPECT_EQ(PropInfoToText(nullptr, nullptr), "");
}
