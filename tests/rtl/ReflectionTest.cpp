/*
 * Checks the run-time class and property descriptions of the fixture classes, and uses them to
 * read, write, bind and create by name. Helpers near the top collect property lists through
 * GetPropList, which the ordering tests compare with lists sorted here. A second group builds
 * TMetaClass objects on the spot; their publishing callback takes its names from the shared
 * PublishedNames, so a test has to fill that list before it asks a class for its properties. Later
 * tests take a PPropInfo from GetPropInfo and hand it to the typed accessors together with a live
 * object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rtl/Properties.h"
#include "tests/rtl/Fixtures.h"

namespace {

// PropCount includes inherited properties and is not narrowed by kinds, so the buffer is large
// enough whatever filter is passed. GetPropList returns how many entries it filled; those from n
// on must not be dereferenced.
std::vector<AnsiString> Names(TClass cls, TTypeKinds kinds, bool sorted) {
    std::vector<PPropInfo> list(GetTypeData(cls->ClassInfo())->PropCount);
    int n = GetPropList(cls->ClassInfo(), kinds, list.data(), sorted);
    std::vector<AnsiString> names;
    for (int i = 0; i < n; ++i) names.push_back(list[i]->Name.ToAnsi());
    return names;
}

// Kinds are numbered from 0 to TypeKindCount - 1, so setting a bit for each gives a filter that
// holds back nothing.
TTypeKinds AllKinds() {
    TTypeKinds k;
    for (int i = 0; i < TypeKindCount; ++i) k.Include(i);
    return k;
}

// Returns the descriptors rather than their names, so that callers can tell a redeclared property
// from the inherited one of the same name. The list is cut to the returned count, since leftover
// entries would spoil a comparison of whole vectors.
std::vector<PPropInfo> PropList(TClass cls, TTypeKinds kinds, bool sorted) {
    std::vector<PPropInfo> list(GetTypeData(cls->ClassInfo())->PropCount);
    list.resize(static_cast<std::size_t>(GetPropList(cls->ClassInfo(), kinds, list.data(), sorted)));
    return list;
}

// Published on first use, after the sorted lists of its ancestors were made:
// it redeclares a class-typed property and adds one that sorts first.
class TLateChild : public TFixtureChild {
    RTL_CLASS(TLateChild, TFixtureChild)
public:
    using TFixtureChild::TFixtureChild;
    TFixturePart* FOtherPart = nullptr;
    TFixturePart* FFirst = nullptr;
};

}  // namespace

RTL_PUBLISHED(TLateChild) {
    // Differs in case from the inherited Part and must still count as its redeclaration.
    p.Property("PART", &TLateChild::FOtherPart, &TLateChild::FOtherPart);
    p.Property("Aardvark", &TLateChild::FFirst, &TLateChild::FFirst);
}

TEST(ClassModel, NamesParentsAndInheritance) {
    TFixtureChild child(nullptr);
    EXPECT_EQ(child.ClassName(), "TFixtureChild");
    EXPECT_EQ(child.ClassParent(), TFixture::StaticClass());
    EXPECT_TRUE(child.InheritsFrom(TComponent::StaticClass()));
    EXPECT_FALSE(TFixture::StaticClass()->InheritsFrom(TFixtureChild::StaticClass()));
    EXPECT_EQ(child.ClassInfo()->Kind, tkClass);
    EXPECT_EQ(child.ClassInfo()->Name.ToAnsi(), "TFixtureChild");
    EXPECT_EQ(GetTypeData(child.ClassInfo())->ClassType, TFixtureChild::StaticClass());
    // ParentInfo points to a pointer to the parent's type information, hence the extra
    // dereference.
    EXPECT_EQ(*GetTypeData(child.ClassInfo())->ParentInfo, TFixture::StaticClass()->ClassInfo());
    EXPECT_EQ(TObject::StaticClass()->ClassParent(), nullptr);
}

TEST(ClassModel, PropertiesKeepDeclarationOrderAndSortByName) {
    auto unsorted = Names(TFixture::StaticClass(), AllKinds(), false);
    ASSERT_GE(unsorted.size(), 3u);
    EXPECT_EQ(unsorted[0], "Name");  // inherited first
    EXPECT_EQ(unsorted[1], "Tag");
    EXPECT_EQ(unsorted[2], "Integer");
    auto sorted = Names(TFixture::StaticClass(), AllKinds(), true);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return CompareText(a, b) < 0; }));
    // PropCount has to match the unfiltered list, because Names and PropList size their buffers by
    // it.
    EXPECT_EQ(GetTypeData(TFixture::StaticClass()->ClassInfo())->PropCount, static_cast<int>(unsorted.size()));
}

// The sorted lists come from copies each class sorts once; they must be what
// sorting the declared properties of those kinds gives, every time.
TEST(ClassModel, SortedPropertyListsAreTheDeclaredOnesSortedByName) {
    // The empty set must give an empty list, and the pair must mix two kinds in one name order.
    // The loop below adds a set for each single kind.
    std::vector<TTypeKinds> kindSets = {AllKinds(), TTypeKinds(), TTypeKinds{tkClass, tkInteger}};
    for (int kind = 0; kind < TypeKindCount; ++kind) kindSets.push_back(TTypeKinds{kind});
    // These calls have the ancestor's sorted lists made before TLateChild is touched. Without them
    // that order would rest on which tests ran earlier.
    PropList(TFixtureChild::StaticClass(), AllKinds(), true);
    PropList(TFixtureChild::StaticClass(), TTypeKinds{tkClass}, true);
    // The second pass asks for the same lists again, so a list that changed after its first use
    // would show.
    for (int pass = 0; pass < 2; ++pass)
        for (TClass cls : {TFixture::StaticClass(), TFixtureChild::StaticClass(), TLateChild::StaticClass()})
            for (TTypeKinds kinds : kindSets) {
                SCOPED_TRACE(cls->ClassName().str() + ", kinds " + std::to_string(kinds.Bits()));
                std::vector<PPropInfo> expected = PropList(cls, kinds, false);
                // The expected order is worked out here from the unsorted list. Comparing
                // descriptors afterwards also catches a right name with the wrong descriptor
                // behind it.
                std::stable_sort(expected.begin(), expected.end(), [](PPropInfo a, PPropInfo b) {
                    return CompareText(a->Name.ToAnsi(), b->Name.ToAnsi()) < 0;
                });
                EXPECT_EQ(PropList(cls, kinds, true), expected);
            }
    // TLateChild has three class-typed properties: Aardvark, the redeclared Part and the inherited
    // Sibling. The ancestor's Part must not turn up beside the new one.
    PPropInfo redeclared = GetPropInfo(TLateChild::StaticClass(), "Part");
    EXPECT_EQ(PropList(TLateChild::StaticClass(), TTypeKinds{tkClass}, true),
              (std::vector<PPropInfo>{GetPropInfo(TLateChild::StaticClass(), "Aardvark"), redeclared,
                                      GetPropInfo(TLateChild::StaticClass(), "Sibling")}));
    EXPECT_NE(redeclared, GetPropInfo(TFixtureChild::StaticClass(), "Part"));
}

// A redeclaration takes over the inherited position instead of adding an entry. TFixtureChild
// therefore counts just two properties more than its parent, and Integer is not one of them.
TEST(ClassModel, RedeclaredPropertyReplacesTheInheritedOne) {
    auto names = Names(TFixtureChild::StaticClass(), AllKinds(), false);
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](auto& n) { return SameText(n, "Integer"); }), 1);
    PPropInfo parent = GetPropInfo(TFixture::StaticClass(), "Integer");
    PPropInfo child = GetPropInfo(TFixtureChild::StaticClass(), "Integer");
    ASSERT_NE(child, parent);
    EXPECT_EQ(child->NameIndex, parent->NameIndex);  // keeps its place
    TFixtureChild c(nullptr);
    // Both descriptors are read on the same object: the child's yields 99 and the parent's 10, so
    // redeclaring leaves the parent's descriptor with its own way to a value.
    EXPECT_EQ(GetOrdProp(&c, child), 99);
    EXPECT_EQ(GetOrdProp(&c, parent), 10);
    EXPECT_EQ(GetTypeData(TFixtureChild::StaticClass()->ClassInfo())->PropCount,
              GetTypeData(TFixture::StaticClass()->ClassInfo())->PropCount + 2);
}

namespace {

// Classes made on the spot, below TFixture, that publish these names, each
// for one integer of TFixture.
std::vector<std::string> PublishedNames;

// Runs when a class is first asked for its properties, not when the TMetaClass is constructed, and
// reads PublishedNames at that moment. The names share one member, so thousands of properties need
// no further fields.
void PublishTheNames(TMetaClass& meta) {
    TPublisher<TFixture> p(meta);
    for (const std::string& name : PublishedNames) p.Property(name.c_str(), &TFixture::FInteger);
}

// Value0, Value1 and so on up to count - 1 differ from one another, so the tests of the upper
// limit do not trip over the check for duplicates.
std::vector<std::string> NumberedNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back("Value" + std::to_string(i));
    return names;
}

// Properties() sets off the publishing, and an empty result means that it raised no
// EPropertyError. Other exceptions pass through and fail the test.
std::string PublishingError(TMetaClass& meta) {
    try {
        meta.Properties();
    } catch (const EPropertyError& e) {
        return e.Message.str();
    }
    return "";
}

}  // namespace

// Checked once a class has published them all: the error names the first
// property whose name (ignoring case) an earlier one has, and the class
// stays unpublished.
TEST(ClassModel, ANamePublishedTwiceFailsThePublishing) {
    // BETA at index 2 is the first name that repeats an earlier one, so it is reported. The name
    // alpha at index 3 is a repeat too, but comes later; a check that walked the names in sorted
    // order would meet it first.
    PublishedNames = {"Alpha", "Beta", "BETA", "alpha"};
    TMetaClass twice("TTwice", TFixture::StaticClass(), PublishTheNames, nullptr, nullptr);
    EXPECT_EQ(PublishingError(twice), "TTwice publishes BETA twice");
    // The second request must fail like the first, which it would not if the failed attempt had
    // left the class marked as published.
    EXPECT_EQ(PublishingError(twice), "TTwice publishes BETA twice");
}

// The type data counts a class's properties in 16 bits, inherited ones
// included: 32767 publish and merge, each in its place; one more is
// refused, naming the class, whether the class's own are too many or the
// inherited ones tip it over.
TEST(ClassModel, MorePropertiesThanTheTypeDataCountsAreRefused) {
    const std::size_t inherited = TFixture::StaticClass()->Properties().size();
    // The class's own share is what the parent leaves free: with 40 inherited properties it would
    // be 32767 - 40 = 32727.
    PublishedNames = NumberedNames(TMetaClass::MaxProperties - inherited);
    TMetaClass full("TFull", TFixture::StaticClass(), PublishTheNames, nullptr, nullptr);
    EXPECT_EQ(PublishingError(full), "");
    EXPECT_EQ(GetTypeData(full.ClassInfo())->PropCount, INT16_MAX);
    // NameIndex counts from zero, so the last of 32767 properties has 32766.
    EXPECT_EQ(full.Properties().back()->NameIndex, INT16_MAX - 1);
    EXPECT_EQ(full.PropertiesByName().size(), TMetaClass::MaxProperties);

    // TFull has published by now, so the longer list concerns the classes made below. The
    // inherited properties and TTipped's own now add up to 32768.
    PublishedNames.push_back("OneMore");
    TMetaClass tipped("TTipped", TFixture::StaticClass(), PublishTheNames, nullptr, nullptr);
    EXPECT_EQ(PublishingError(tipped), "TTipped publishes more than 32767 properties, the most its type data counts");
    // Here 32768 own names exceed the limit by themselves. No object of this class is made, so the
    // names can refer to a member of TFixture although the parent is TObject.
    PublishedNames = NumberedNames(TMetaClass::MaxProperties + 1);
    TMetaClass own("TOwn", TObject::StaticClass(), PublishTheNames, nullptr, nullptr);
    EXPECT_EQ(PublishingError(own), "TOwn publishes more than 32767 properties, the most its type data counts");
}

// The kind alone does not tell types apart: Integer, Cardinal and TFixtureId share tkInteger, and
// the type name separates them.
TEST(ClassModel, EveryKindCanBePublished) {
    struct Case {
        const char* Name;
        TTypeKind Kind;
        const char* TypeName;
    } cases[] = {
        {"Integer", tkInteger, "Integer"},
        {"Cardinal", tkInteger, "Cardinal"},
        {"Char", tkChar, "Char"},
        {"Colour", tkEnumeration, "TFixtureColour"},
        {"Float", tkFloat, "Double"},
        {"Short", tkString, "ShortString"},
        {"Colours", tkSet, "TFixtureColours"},
        {"Part", tkClass, "TFixturePart"},
        {"OnEvent", tkMethod, "TFixtureEvent"},
        {"WChar", tkWChar, "WideChar"},
        {"Long", tkLString, "AnsiString"},
        {"Wide", tkWString, "WideString"},
        {"Variant", tkVariant, "Variant"},
        {"Array", tkArray, "TFixtureArray"},
        {"Record", tkRecord, "TFixtureRecord"},
        {"Interface", tkInterface, "TFixtureInterface"},
        {"Int64", tkInt64, "Int64"},
        {"DynArray", tkDynArray, "TFixtureDynArray"},
        {"Id", tkInteger, "TFixtureId"},
    };
    for (const Case& c : cases) {
        PPropInfo p = GetPropInfo(TFixture::StaticClass(), c.Name);
        // Stops on a missing property, since the next lines dereference p.
        ASSERT_NE(p, nullptr) << c.Name;
        EXPECT_EQ((*p->PropType)->Kind, c.Kind) << c.Name;
        EXPECT_EQ((*p->PropType)->Name.ToAnsi(), c.TypeName) << c.Name;
    }
}

TEST(ClassModel, AccessSpecifierEncodings) {
    auto* cls = TFixture::StaticClass();
    PPropInfo field = GetPropInfo(cls, "Integer");
    // A top byte of 0xFF marks direct field access, and the low 24 bits hold the field's offset.
    EXPECT_EQ(field->GetProc >> 24, 0xFFu);
    TFixture f(nullptr);
    // The offset counts from the TObject part of the instance, so the pointer is converted before
    // the subtraction.
    auto offset = reinterpret_cast<char*>(&f.FInteger) - reinterpret_cast<char*>(static_cast<TObject*>(&f));
    EXPECT_EQ(field->GetProc & 0xFFFFFF, static_cast<std::uint32_t>(offset));
    EXPECT_EQ(field->StoredProc, 1u);
    EXPECT_EQ(field->Index, 3);
    EXPECT_EQ(field->Default, 10);
    PPropInfo virt = GetPropInfo(cls, "Virtual");
    // A top byte of 0xFE marks a call through the vtable, with the slot's offset in the lower
    // bits.
    EXPECT_EQ(virt->GetProc >> 24, 0xFEu);
    EXPECT_EQ(virt->SetProc >> 24, 0xFEu);
    EXPECT_EQ(virt->StoredProc, 0u);
    // The equal top bytes cancel out, which leaves the distance between the slots: 8 with 64-bit
    // pointers.
    EXPECT_EQ(virt->SetProc - virt->GetProc, sizeof(void*));  // the next vtable slot
    PPropInfo nonVirtual = GetPropInfo(cls, "NonVirtual");
    // A non-virtual accessor must keep clear of the other encodings: its top byte stays below
    // 0xFE, and a value of at least 256 cannot be confused with the 0 and 1 found in StoredProc
    // above.
    EXPECT_GE(nonVirtual->GetProc, 256u);
    EXPECT_LT(nonVirtual->GetProc >> 24, 0xFEu);
    // Zero means that there is no setter; WrongUseRaisesPropertyError relies on this property
    // being read-only.
    EXPECT_EQ(nonVirtual->SetProc, 0u);
    EXPECT_GE(nonVirtual->StoredProc, 256u);
    EXPECT_EQ(nonVirtual->Index, NoIndex);
    EXPECT_EQ(nonVirtual->Default, NoDefault);
}

TEST(ClassModel, ReadsAndWritesEveryAccessibleKind) {
    TFixture f(nullptr);
    auto* cls = TFixture::StaticClass();
    auto prop = [&](const char* n) { return GetPropInfo(cls, n); };
    EXPECT_EQ(GetOrdProp(&f, prop("Integer")), 10);
    // The result is signed, so a Cardinal with its 32 bits set reads as -1.
    EXPECT_EQ(GetOrdProp(&f, prop("Cardinal")), -1);
    EXPECT_EQ(GetOrdProp(&f, prop("Char")), 65);
    EXPECT_EQ(GetOrdProp(&f, prop("WChar")), 'W');
    EXPECT_EQ(GetEnumProp(&f, prop("Colour")), "fcGreen");
    // Enumeration names are matched without regard to case, but an unknown name raises instead of
    // picking a value.
    SetEnumProp(&f, prop("Colour"), "FCBLUE");
    EXPECT_EQ(f.FColour, fcBlue);
    EXPECT_THROW(SetEnumProp(&f, prop("Colour"), "fcPink"), EPropertyError);
    // The last argument asks for the brackets. Without it they are left out, while SetSetProp
    // below takes text that has them.
    EXPECT_EQ(GetSetProp(&f, prop("Colours"), true), "[fcRed,fcBlue]");
    SetSetProp(&f, prop("Colours"), "[fcGreen]");
    EXPECT_EQ(GetSetProp(&f, prop("Colours")), "fcGreen");
    EXPECT_EQ(GetFloatProp(&f, prop("Float")), 1.5);
    EXPECT_EQ(GetStrProp(&f, prop("Short")), "short");
    EXPECT_EQ(GetStrProp(&f, prop("Wide")), "wide");
    // Five bytes of UTF-8 become three wide characters, so the text is decoded and not widened
    // byte by byte.
    SetStrProp(&f, prop("Wide"), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(f.FWide.Length(), 3);
    EXPECT_EQ(GetVariantProp(&f, prop("Variant")), Variant(42));
    EXPECT_EQ(GetInt64Prop(&f, prop("Int64")), INT64_MIN);
    EXPECT_EQ(GetOrdProp(&f, prop("NonVirtual")), 5);
    EXPECT_EQ(GetStrProp(&f, prop("Virtual")), "virtual");

    TFixturePart part;
    EXPECT_EQ(GetObjectProp(&f, prop("Part")), nullptr);
    SetObjectProp(&f, prop("Part"), &part);
    EXPECT_EQ(GetObjectProp(&f, "part"), &part);
    // A part that is not of the requested class reads as null rather than raising, whereas writing
    // an object of the wrong class raises.
    EXPECT_EQ(GetObjectProp(&f, prop("Part"), TComponent::StaticClass()), nullptr);
    TFixture other(nullptr);
    EXPECT_THROW(SetObjectProp(&f, prop("Part"), &other), EPropertyError);
}

TEST(ClassModel, WrongUseRaisesPropertyError) {
    TFixture f(nullptr);
    TFixturePart part;
    auto* cls = TFixture::StaticClass();
    EXPECT_THROW(GetOrdProp(&f, GetPropInfo(cls, "Long")), EPropertyError);        // wrong kind
    EXPECT_THROW(GetOrdProp(&part, GetPropInfo(cls, "Integer")), EPropertyError);  // wrong class
    EXPECT_THROW(GetOrdProp(nullptr, GetPropInfo(cls, "Integer")), EPropertyError);
    EXPECT_THROW(SetOrdProp(&f, GetPropInfo(cls, "NonVirtual"), 1), EPropertyError);  // read-only
    // The overload that takes a name raises when nothing matches, although GetPropInfo itself
    // returns null for an unknown name.
    EXPECT_THROW(GetObjectProp(&f, "NoSuchProperty"), EPropertyError);
    EXPECT_THROW(GetOrdProp(&f, GetPropInfo(cls, "Failing")), EPropertyError);  // the getter's own
    EXPECT_THROW(GetOrdProp(&f, GetPropInfo(cls, "Foreign")), std::runtime_error);
}

// Without a kind filter a name match is enough. With one, a property of another kind gives null,
// just as a missing name does.
TEST(ClassModel, GetPropInfoHonoursKinds) {
    auto* cls = TFixture::StaticClass();
    EXPECT_NE(GetPropInfo(cls, "LONG"), nullptr);
    EXPECT_NE(GetPropInfo(cls, "Long", TTypeKinds{tkLString}), nullptr);
    EXPECT_EQ(GetPropInfo(cls, "Long", TTypeKinds{tkInteger}), nullptr);
    EXPECT_EQ(GetPropInfo(cls, "Missing"), nullptr);
}

TEST(ClassModel, EventsBindPublishedMethods) {
    TFixture f(nullptr);
    TFixtureEvent e(&f, &TFixture::Handler);
    e(&f);
    EXPECT_EQ(f.Handled, 1);
    // A TMethod pairs a code address with the object to call it on. The code address leads back to
    // the published name, and MethodAddress leads from the name to the same address.
    TMethod m = e.AsMethod();
    EXPECT_EQ(f.MethodName(m.Code), "Handler");
    EXPECT_EQ(m.Code, f.MethodAddress("HANDLER"));
    EXPECT_EQ(f.MethodAddress("Nothing"), nullptr);
    EXPECT_EQ(f.MethodName(nullptr), "");

    PPropInfo onEvent = GetPropInfo(TFixture::StaticClass(), "OnEvent");
    EXPECT_EQ(GetMethodProp(&f, onEvent).Code, nullptr);
    SetMethodProp(&f, onEvent, TMethod{f.MethodAddress("OtherHandler"), &f});
    EXPECT_EQ(f.MethodName(GetMethodProp(&f, onEvent).Code), "OtherHandler");
    TFixtureChild child(nullptr);  // inherits the published methods
    EXPECT_EQ(child.MethodAddress("Handler"), m.Code);
    TFixturePart part;
    // The code belongs to TFixture but the object is a TFixturePart, so a call would run the
    // method on the wrong class; the setter refuses the pair.
    EXPECT_THROW(SetMethodProp(&f, onEvent, TMethod{m.Code, &part}), EPropertyError);
}

TEST(ClassModel, FieldsAreFoundAndAssignedByName) {
    TFixture f(nullptr);
    TFixturePart part;
    // The address is that of the pointer member inside the object, not of the part it points to,
    // so it is valid while FPart is still null.
    EXPECT_EQ(f.FieldAddress("part"), static_cast<void*>(&f.FPart));
    EXPECT_EQ(f.FieldAddress("Nope"), nullptr);
    const TFieldEntry* field = f.ClassType()->FindField("Part");
    EXPECT_TRUE(field->Assign(&f, &part));
    EXPECT_EQ(f.FPart, &part);
    TFixture wrong(nullptr);
    // Assign reports a class mismatch through its result, unlike SetObjectProp, which raises.
    EXPECT_FALSE(field->Assign(&f, &wrong));
}

TEST(ClassModel, RegistryFindsAndCreatesComponentClasses) {
    RegisterClass(TFixture::StaticClass());
    EXPECT_EQ(FindClass("tfixture"), TFixture::StaticClass());
    // GetClass answers null for an unknown name where FindClass raises, so callers choose by
    // whether absence is an error.
    EXPECT_EQ(GetClass("TUnknownThing"), nullptr);
    EXPECT_THROW(FindClass("TUnknownThing"), EClassNotFound);
    TComponent owner(nullptr);
    // The new component belongs to owner, so the test does not delete it.
    TComponent* made = FindClass("TFixture")->CreateComponent(&owner);
    EXPECT_EQ(made->ClassType(), TFixture::StaticClass());
    EXPECT_EQ(made->GetOwner(), &owner);
    EXPECT_FALSE(TFixturePart::StaticClass()->CanCreateComponent());
    // Takes the registration back so that it does not carry over into other tests.
    UnRegisterClass(TFixture::StaticClass());
    EXPECT_EQ(GetClass("TFixture"), nullptr);
}

TEST(TypeKinds, IncludeExcludeAndLayout) {
    TTypeKinds k;
    k.Include(16);
    // Kind 16 lies in byte 16 / 8 = 2 at bit 16 % 8 = 0, so that byte becomes 1.
    EXPECT_EQ(k.Bytes[2], 1);
    EXPECT_EQ(k.Bits(), 1u << 16);
    TTypeKinds before = k;
    // Adding and removing 18 cancels out, and -1 and 255 must leave the set as it was.
    k.Include(18).Include(-1).Exclude(18).Exclude(255);
    EXPECT_EQ(k, before);
    k.Exclude(16);
    EXPECT_TRUE(k.IsEmpty());
}
