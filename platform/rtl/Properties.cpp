/*
 * Lists and finds published properties, and reads or writes their values given an instance and a
 * property record. A value call goes through Access, which checks the record and the instance, and
 * then to the record's TPropAccess object, whose virtual method does the typed work or refuses a
 * kind it does not fit. Enumerations and sets are converted here between ordinals and names, using
 * the name list in the type data.
 */
#include "rtl/Properties.h"

#include <algorithm>
#include <bit>

#include "rtl/SysUtils.h"

namespace {

// The downcast is unchecked: `info` must point to the base part of a TPropEntry, as the records
// built by TPublisher do.
const TPropEntry& Entry(PPropInfo info) {
    if (!info) throw EPropertyError("No property");
    return static_cast<const TPropEntry&>(*info);
}

// The property's accessors, once the instance is known to have them.
const TPropAccess& Access(TObject* instance, PPropInfo info) {
    const TPropEntry& e = Entry(info);
    if (!instance) throw EPropertyError("Property " + info->Name.ToAnsi() + " read without an instance");
    // The accessor casts the instance to the publishing class without a test of its own, so this
    // check has to come before any use of it.
    if (!instance->InheritsFrom(e.Owner))
        throw EPropertyError("A " + instance->ClassName() + " has no property " + e.Owner->ClassName() + "." +
                             info->Name.ToAnsi());
    return *e.Access;
}

// A set's type data leads to its element type, whose NameList names the bits. Callers check for
// tkSet first, since CompType is followed without a test.
TTypeData& MemberTypeData(PPropInfo info) {
    TTypeData* set = GetTypeData(*info->PropType);
    return *GetTypeData(*set->CompType);
}

// The position in the list is the ordinal value, or for a set member the bit number. Case is
// ignored, and -1 means no match.
int IdentifierIndex(const TTypeData& data, const AnsiString& identifier) {
    for (std::size_t i = 0; i < data.NameList.size(); ++i)
        if (CompareText(data.NameList[i], identifier) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Sorted lists are taken from the class's sorted copies: the properties of
// some kinds, picked from a stable sort of all, are in the order a stable
// sort of just those would give.
int GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, PPropList list, bool sortList) {
    if (!typeInfo || typeInfo->Kind != tkClass) return 0;
    TClass cls = GetTypeData(typeInfo)->ClassType;
    bool sorted = list && sortList;
    // A single kind without std::has_single_bit, which is a library call on the baseline x86-64 target.
    std::uint32_t bits = kinds.Bits();
    // Clearing the lowest set bit leaves zero only when there was just one: 8 & 7 is 0, and
    // countr_zero(8) gives kind number 3. The bits != 0 test keeps an empty set out of this
    // branch.
    if (sorted && bits != 0 && (bits & (bits - 1)) == 0) {
        auto ofKind = cls->PropertiesByName(static_cast<TTypeKind>(std::countr_zero(bits)));
        std::copy(ofKind.begin(), ofKind.end(), list);
        return static_cast<int>(ofKind.size());
    }
    int count = 0;
    for (PPropInfo p : sorted ? cls->PropertiesByName() : cls->Properties()) {
        // An empty `kinds` matches nothing here, whereas GetPropInfo takes it as no restriction.
        if (!kinds.Contains((*p->PropType)->Kind)) continue;
        if (list) list[count] = p;
        ++count;
    }
    return count;
}

PPropInfo GetPropInfo(TClass cls, const AnsiString& name, TTypeKinds kinds) {
    if (!cls) return nullptr;
    PPropInfo p = cls->FindProperty(name);
    if (p && !kinds.IsEmpty() && !kinds.Contains((*p->PropType)->Kind)) return nullptr;
    return p;
}

PPropInfo GetPropInfo(PTypeInfo typeInfo, const AnsiString& name, TTypeKinds kinds) {
    if (!typeInfo || typeInfo->Kind != tkClass) return nullptr;
    return GetPropInfo(GetTypeData(typeInfo)->ClassType, name, kinds);
}

// Searches the object's run-time class, so properties published by a descendant of the declared
// type are found too.
PPropInfo GetPropInfo(TObject* instance, const AnsiString& name, TTypeKinds kinds) {
    return instance ? GetPropInfo(instance->ClassType(), name, kinds) : nullptr;
}

TTypeKind PropKind(PPropInfo info) { return (*Entry(info).PropType)->Kind; }
bool IsWritableProp(PPropInfo info) { return Entry(info).Access->IsWritable(); }

int GetOrdProp(TObject* instance, PPropInfo info) {
    // Keeps the low 32 bits and reads them as signed, so a set with only bit 31 present comes back
    // as -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(Access(instance, info).GetOrd(instance)));
}

void SetOrdProp(TObject* instance, PPropInfo info, std::int64_t value) {
    Access(instance, info).SetOrd(instance, value);
}

AnsiString GetEnumProp(TObject* instance, PPropInfo info) {
    std::int64_t value = Access(instance, info).GetOrd(instance);
    const TTypeData& data = *GetTypeData(*info->PropType);
    // With three names, value 2 gives the third name and value 5 gives "5".
    if (value >= 0 && value < static_cast<std::int64_t>(data.NameList.size()))
        return data.NameList[static_cast<std::size_t>(value)];
    return IntToStr(value);
}

void SetEnumProp(TObject* instance, PPropInfo info, const AnsiString& identifier) {
    const TPropAccess& access = Access(instance, info);
    // The name is resolved before the setter runs, so an unknown one leaves the property as it
    // was.
    int index = IdentifierIndex(*GetTypeData(*info->PropType), identifier);
    if (index < 0) throw EPropertyError("Invalid property value " + identifier);
    access.SetOrd(instance, index);
}

AnsiString GetSetProp(TObject* instance, PPropInfo info, bool brackets) {
    auto bits = static_cast<std::uint32_t>(Access(instance, info).GetOrd(instance));
    if (PropKind(info) != tkSet) throw EPropertyError("Invalid property type");
    const TTypeData& members = MemberTypeData(info);
    AnsiString text;
    // Bits 0 and 2 of a set over a, b, c give "a,c". A bit beyond the name list is written as its
    // number.
    for (unsigned i = 0; i < 32; ++i) {
        if (!(bits & (1u << i))) continue;
        if (!text.IsEmpty()) text += ',';
        text += i < members.NameList.size() ? members.NameList[i] : IntToStr(i);
    }
    return brackets ? "[" + text + "]" : text;
}

void SetSetProp(TObject* instance, PPropInfo info, const AnsiString& members) {
    const TPropAccess& access = Access(instance, info);
    if (PropKind(info) != tkSet) throw EPropertyError("Invalid property type");
    const TTypeData& data = MemberTypeData(info);
    std::uint32_t bits = 0;
    std::string name;
    // Ends the name collected so far and adds its bit. Empty names are skipped, so "[]" yields the
    // empty set and a stray comma does no harm.
    auto flush = [&] {
        if (name.empty()) return;
        int index = IdentifierIndex(data, name);
        // The upper limit keeps the shift below within the 32 bits of the mask.
        if (index < 0 || index >= 32) throw EPropertyError("Invalid property value " + AnsiString(name));
        bits |= 1u << index;
        name.clear();
    };
    for (char c : members.str()) {
        if (c == ',') flush();
        else if (c != '[' && c != ']' && c != ' ') name += c;
    }
    // The last name has no comma after it to end it.
    flush();
    // Written once, after every name has resolved, so a bad name changes nothing.
    access.SetOrd(instance, bits);
}

long double GetFloatProp(TObject* instance, PPropInfo info) { return Access(instance, info).GetFloat(instance); }
void SetFloatProp(TObject* instance, PPropInfo info, long double value) {
    Access(instance, info).SetFloat(instance, value);
}

AnsiString GetStrProp(TObject* instance, PPropInfo info) { return Access(instance, info).GetStr(instance); }
void SetStrProp(TObject* instance, PPropInfo info, const AnsiString& value) {
    Access(instance, info).SetStr(instance, value);
}

TObject* GetObjectProp(TObject* instance, PPropInfo info, TClass minClass) {
    TObject* value = Access(instance, info).GetObject(instance);
    if (value && minClass && !value->InheritsFrom(minClass)) return nullptr;
    return value;
}

TObject* GetObjectProp(TObject* instance, const AnsiString& name, TClass minClass) {
    // A null instance also yields a null record, so it is reported as a missing property.
    PPropInfo info = GetPropInfo(instance, name);
    if (!info) throw EPropertyError("Property " + name + " does not exist");
    return GetObjectProp(instance, info, minClass);
}

// The accessor tests the value against the property's class and raises EPropertyError on a
// mismatch; null passes and clears the property.
void SetObjectProp(TObject* instance, PPropInfo info, TObject* value) {
    Access(instance, info).SetObject(instance, value);
}

TMethod GetMethodProp(TObject* instance, PPropInfo info) { return Access(instance, info).GetMethod(instance); }
void SetMethodProp(TObject* instance, PPropInfo info, const TMethod& value) {
    Access(instance, info).SetMethod(instance, value);
}

Variant GetVariantProp(TObject* instance, PPropInfo info) { return Access(instance, info).GetVariant(instance); }
void SetVariantProp(TObject* instance, PPropInfo info, const Variant& value) {
    Access(instance, info).SetVariant(instance, value);
}

// Int64 properties need their own pair: tkInt64 is not among the ordinal kinds the accessors
// accept in GetOrd and SetOrd, and GetOrdProp would cut the value to 32 bits.
std::int64_t GetInt64Prop(TObject* instance, PPropInfo info) { return Access(instance, info).GetInt64(instance); }
void SetInt64Prop(TObject* instance, PPropInfo info, std::int64_t value) {
    Access(instance, info).SetInt64(instance, value);
}
