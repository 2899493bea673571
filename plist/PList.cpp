#include "plist/PList.h"

#include <algorithm>
#include <charconv>

#include "plist/NodeCaption.h"
#include "rtl/Classes.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"

RTL_PUBLISHED(TCPropInfoList) {}
RTL_PUBLISHED(TCClassesPropInfoList) {}

namespace {

const char* const KindNames[TypeKindCount] = {"Unknown", "Integer", "Char",   "Enumeration", "Float",   "String",
                                              "Set",     "Class",   "Method", "WChar",       "LString", "WString",
                                              "Variant", "Array",   "Record", "Interface",   "Int64",   "DynArray"};

// A record without type information can't be rendered; saying so with an
// Exception lets the guards below turn it into their failure text.
PTypeInfo TypeOf(PPropInfo prop) {
    if (!prop || !prop->PropType || !*prop->PropType) throw EPropertyError("Property has no type information");
    return *prop->PropType;
}

AnsiString NameOf(PPropInfo prop) { return prop->Name.ToAnsi(); }

// "%d (0x%X)" without the formatting machinery, which costs many times
// more: a search reads integers by the million.
AnsiString OrdinalText(int value) {
    char decimal[12];
    char hex[8];
    char* decimalEnd = std::to_chars(decimal, decimal + sizeof decimal, value).ptr;
    char* hexEnd = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned>(value), 16).ptr;
    std::transform(hex, hexEnd, hex, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    return Concat({{decimal, static_cast<std::size_t>(decimalEnd - decimal)},
                   " (0x",
                   {hex, static_cast<std::size_t>(hexEnd - hex)},
                   ")"});
}

// Where the text lies: the held component's name, the property's or a
// fixed text, never a copy.
std::string_view ObjectTextView(TObject* instance, PPropInfo prop) {
    TObject* held = GetObjectProp(instance, prop, nullptr);
    if (!held) return "NULL";
    // The class model's test rather than dynamic_cast: the object tree asks
    // it for every object a property holds.
    if (held->InheritsFrom(TComponent::StaticClass())) {
        const AnsiString& name = static_cast<TComponent*>(held)->GetName();
        return name.IsEmpty() ? std::string_view("???") : std::string_view(name);
    }
    // A plain object has no name of its own; the property's stands in.
    return prop->Name.View();
}

AnsiString ObjectText(TObject* instance, PPropInfo prop) { return AnsiString(ObjectTextView(instance, prop)); }

AnsiString MethodText(TObject* instance, PPropInfo prop) {
    TMethod method = GetMethodProp(instance, prop);
    if (!method.Data || !method.Code) return "NULL";
    AnsiString name = method.Data->MethodName(method.Code);
    if (auto* component = dynamic_cast<TComponent*>(method.Data)) return component->GetName() + "::" + name;
    return method.Data->ClassName() + "::" + name;
}

AnsiString ValueText(TObject* instance, PPropInfo prop) {
    switch (TypeOf(prop)->Kind) {
    case tkUnknown: return "Unknown";
    case tkInteger:
    case tkChar:
    case tkWChar: return OrdinalText(GetOrdProp(instance, prop));
    case tkEnumeration: return GetEnumProp(instance, prop);
    case tkFloat: return Format("%Lg", GetFloatProp(instance, prop));
    case tkString:
    case tkLString:
    case tkWString: return GetStrProp(instance, prop);
    case tkSet: return GetSetProp(instance, prop, true);
    case tkClass: return ObjectText(instance, prop);
    case tkMethod: return MethodText(instance, prop);
    case tkVariant: return GetVariantProp(instance, prop).AsType(varString).AsString();
    case tkInt64: return IntToStr(GetInt64Prop(instance, prop));
    default:  // arrays, records, interfaces, dynamic arrays: nothing to show
        return AnsiString();
    }
}

void* AsPointer(std::uintptr_t value) { return reinterpret_cast<void*>(value); }

}  // namespace

const char* KindName(int kind) { return KindNames[kind >= 0 && kind < TypeKindCount ? kind : 0]; }

// ---------------------------------------------------------------------------
// TCPropInfoList

TCPropInfoList::TCPropInfoList() : FList(nullptr), FCount(0), FObject(nullptr) { Clear(); }

TCPropInfoList::TCPropInfoList(TObject* object, const TTypeKinds& kinds) : FList(nullptr), FCount(0), FObject(nullptr) {
    Fill(object, kinds);
}

TCPropInfoList::~TCPropInfoList() { Clear(); }

void TCPropInfoList::Clear() {
    delete[] FList;
    FList = nullptr;
    FCapacity = 0;
    FObject = nullptr;
    FCount = 0;
}

int TCPropInfoList::Fill(TObject* object, const TTypeKinds& kinds) {
    if (!object) {
        Clear();
        return FCount;
    }
    FCount = 0;
    FObject = object;
    PTypeInfo info = object->ClassType()->ClassInfo();
    // Room for every published property, so the filtered entries are written
    // straight into it; an array of the last fill that is large enough is
    // kept, as the object tree fills one list for object after object.
    int needed = GetTypeData(info)->PropCount;
    if (!FList || FCapacity < needed) {
        delete[] FList;
        FList = nullptr;
        FCapacity = 0;
        FList = new PPropInfo[needed];
        FCapacity = needed;
    }
    FCount = GetPropList(info, kinds, FList, true);
    return FCount;
}

PPropInfo TCPropInfoList::FindByName(const AnsiString& name) const {
    for (int i = 0; i < FCount; ++i)
        if (CompareTextView(FList[i]->Name.View(), name) == 0) return FList[i];
    return nullptr;
}

TObject* TCPropInfoList::GetObject(int index) const {
    PPropInfo prop = GetItem(index);
    if (TypeOf(prop)->Kind != tkClass) return nullptr;
    // The entry is the property the object's class publishes under its name.
    return GetObjectProp(FObject, prop, nullptr);
}

AnsiString TCPropInfoList::GetValueText(PPropInfo prop) const {
    try {
        return ValueText(FObject, prop);
    } catch (const Exception&) {
        return UnreadableValue;
    }
}

int TCPropInfoList::GetRowTexts(int index, AnsiString& name, AnsiString& details) const {
    if (index < 0 || index >= FCount) return -1;
    PPropInfo prop = GetItem(index);
    name = NameOf(prop);
    PTypeInfo type = TypeOf(prop);
    details = GetValueText(prop) + "\n" + type->Name.ToAnsi() + "\n" + KindName(type->Kind) + "\n";
    return type->Kind;
}

AnsiString TCPropInfoList::GetObjectCaption(int index) const {
    PPropInfo prop = GetItem(index);
    return NodeCaption(TypeOf(prop)->Name.View(), GetValueText(prop));
}

AnsiString ReadValueText(TObject* object, PPropInfo prop) {
    try {
        return ValueText(object, prop);
    } catch (...) {
        return UnreadableValue;
    }
}

// As GetValueText reads a class-typed value, without making a string.
TNodeCaptionPieces TCPropInfoList::GetObjectCaptionPieces(int index) const {
    PPropInfo prop = GetItem(index);
    std::string_view type = TypeOf(prop)->Name.View();
    try {
        return NodeCaptionPieces(type, ObjectTextView(FObject, prop));
    } catch (const Exception&) {
        return NodeCaptionPieces(type, UnreadableValue);
    }
}

TCClassesPropInfoList::TCClassesPropInfoList(TObject* object) : TCPropInfoList(object, ClassKinds()) {}

int TCClassesPropInfoList::Fill(TObject* object) { return TCPropInfoList::Fill(object, ClassKinds()); }

TTypeKinds TCClassesPropInfoList::ClassKinds() { return TTypeKinds().Include(tkClass); }

// ---------------------------------------------------------------------------
// The property info report

AnsiString ProcToText(TObject* object, std::uint32_t proc) {
    // The object's address is only a number here; nothing is read through it.
    auto base = reinterpret_cast<std::uintptr_t>(object);
    std::uint32_t low = proc & 0x00FFFFFFu;
    if ((proc & 0xFF000000u) == 0xFF000000u) return Format("Field, %p", AsPointer(base + low));
    if ((proc & 0xFE000000u) == 0xFE000000u) return Format("Virtual, %p", AsPointer(base + low));
    if ((proc & 0xFFFFFF00u) != 0) return Format("Static, %p", AsPointer(low));
    if ((proc & 0xFFu) != 0) return "Stored Default";
    return "Not availible";
}

AnsiString PropInfoToText(PPropInfo prop, TObject* object) {
    try {
        const char* kind = KindName(TypeOf(prop)->Kind);
        AnsiString name = NameOf(prop);
        AnsiString getProc = ProcToText(object, prop->GetProc);
        AnsiString setProc = ProcToText(object, prop->SetProc);
        AnsiString storedProc = ProcToText(object, prop->StoredProc);
        // Index is shown zero-extended, NameIndex sign-extended (-1: all bits set).
        return Format(
            "\tKind = \t\t%s\n"
            "\tName = \t\t%s\n"
            "\tGetProc = \t%s\n"
            "\tSetProc = \t%s\n"
            "\tStoredProc = \t%s\n"
            "\tIndex = \t\t%p\n"
            "\tDefault = \t\t%d\n"
            "\tNameIndex = \t%p\n"
            "\tObject's Address = \t%p\n",
            kind, name.c_str(), getProc.c_str(), setProc.c_str(), storedProc.c_str(),
            AsPointer(static_cast<std::uint32_t>(prop->Index)), prop->Default,
            reinterpret_cast<void*>(static_cast<std::intptr_t>(prop->NameIndex)), static_cast<void*>(object));
    } catch (const Exception&) {
        return AnsiString();
    }
}
