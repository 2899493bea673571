// Run-time type information records: what a type is, and what a published
// property of a class is. The records are owned by the type information
// itself and stay valid while the module that declares the type is loaded.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "rtl/AnsiString.h"

class TObject;
class TMetaClass;
using TClass = TMetaClass*;

enum TTypeKind : std::uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray
};
constexpr int TypeKindCount = 18;

// A set of type kinds in four bytes: kind n is bit (n mod 8) of byte (n div 8).
struct TTypeKinds {
    std::uint8_t Bytes[4] = {0, 0, 0, 0};

    TTypeKinds() = default;
    TTypeKinds(std::initializer_list<int> kinds) {
        for (int k : kinds) Include(k);
    }

    // Kinds outside 0..17 leave the set unchanged.
    TTypeKinds& Include(int kind) {
        if (kind >= 0 && kind < TypeKindCount) Bytes[kind / 8] |= static_cast<std::uint8_t>(1u << (kind % 8));
        return *this;
    }
    TTypeKinds& Exclude(int kind) {
        if (kind >= 0 && kind < TypeKindCount) Bytes[kind / 8] &= static_cast<std::uint8_t>(~(1u << (kind % 8)));
        return *this;
    }
    bool Contains(int kind) const { return kind >= 0 && kind < TypeKindCount && (Bytes[kind / 8] >> (kind % 8)) & 1; }
    bool IsEmpty() const { return Bits() == 0; }
    std::uint32_t Bits() const {
        return Bytes[0] | (Bytes[1] << 8) | (Bytes[2] << 16) | (std::uint32_t{Bytes[3]} << 24);
    }
    friend bool operator==(const TTypeKinds& a, const TTypeKinds& b) { return a.Bits() == b.Bits(); }
};
static_assert(sizeof(TTypeKinds) == 4);

struct TTypeInfo {
    TTypeKind Kind;
    ShortString Name;
};
using PTypeInfo = TTypeInfo*;
using PPTypeInfo = PTypeInfo*;

enum TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : std::uint8_t { ftSingle, ftDouble, ftExtended };

// The type data that follows a type's TTypeInfo; which members mean something
// depends on the kind. A class type's data begins with its class reference.
struct TTypeData {
    // tkClass
    TClass ClassType = nullptr;
    PPTypeInfo ParentInfo = nullptr;
    std::int16_t PropCount = 0;
    ShortString UnitName;
    // tkInteger, tkChar, tkWChar, tkEnumeration, tkSet's members
    TOrdType OrdType = otSLong;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    std::vector<AnsiString> NameList;  // enumeration identifiers, MinValue first
    // tkFloat
    TFloatType FloatType = ftDouble;
    // tkSet
    PPTypeInfo CompType = nullptr;
    // tkInt64
    std::int64_t MinInt64Value = 0;
    std::int64_t MaxInt64Value = 0;
    // tkMethod: the handler's type as declared, "void(TObject* Sender)"
    AnsiString ParamList;
    // tkInterface
    AnsiString Guid;
};
using PTypeData = TTypeData*;

// How this library lays out every type it describes: the info, then its data.
struct TTypeRecord : TTypeInfo {
    TTypeData Data;
};

// The record of one published property. The access specifiers encode how the
// property is reached:
//   0xFFnnnnnn  a field at byte offset nnnnnn of the object
//   0xFEnnnnnn  a virtual accessor in the vtable slot at byte offset nnnnnn
//   >= 0x100    a non-virtual member function, which the value numbers
//   1..255      a constant (StoredProc 1: always stored)
//   0           none (a read-only property's SetProc, "stored false")
// Index is NoIndex unless the property has an index specifier; Default is
// NoDefault unless it has a default; NameIndex is the property's position in
// its class's full property table, inherited properties first.
struct TPropInfo {
    PPTypeInfo PropType;
    std::uint32_t GetProc;
    std::uint32_t SetProc;
    std::uint32_t StoredProc;
    std::int32_t Index;
    std::int32_t Default;
    std::int16_t NameIndex;
    ShortString Name;
};
using PPropInfo = TPropInfo*;
using PPropList = PPropInfo*;

constexpr std::int32_t NoIndex = INT32_MIN;
constexpr std::int32_t NoDefault = INT32_MIN;

// A method pointer: the code of a published method and the object it runs on.
struct TMethod {
    void* Code = nullptr;
    TObject* Data = nullptr;
};

// The type data of a type; every TTypeInfo made by this library has some.
PTypeData GetTypeData(PTypeInfo typeInfo);
