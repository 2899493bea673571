// The type information of the C++ types a published property may have:
// TypeInfoOf<T>::Get() is T's record and TypeInfoOf<T>::Kind its kind.
// The language's types and pointers to classes of the class model have it
// here; an enumeration, a set, a distinct integer or a named type gets it
// from its declaration with RTL_ENUM, RTL_SET, RTL_INTEGER or RTL_NAMED_TYPE
// below, an event type from RTL_EVENT (rtl/Events.h).
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "rtl/AnsiString.h"
#include "rtl/ClassModel.h"
#include "rtl/Sets.h"
#include "rtl/TypeInfo.h"
#include "rtl/Variant.h"

// Type information made once per type name and kept for the process's life,
// so every module that names a type sees the same record.
PTypeInfo InternOrdinalType(TTypeKind kind, const char* name, TOrdType ordType, std::int32_t minValue,
                            std::int32_t maxValue);
PTypeInfo InternEnumType(const char* name, const char* identifiers);  // "alNone, alTop, ..."
PTypeInfo InternSetType(const char* name, PTypeInfo memberType);
PTypeInfo InternFloatType(const char* name, TFloatType floatType);
PTypeInfo InternMethodType(const char* name, const char* declaration);
PTypeInfo InternType(TTypeKind kind, const char* name);  // every other kind

template <class T>
struct TypeInfoOf;  // specialised for every type a property may have

template <class T>
concept HasTypeInfo = requires {
    { TypeInfoOf<T>::Get() } -> std::same_as<PTypeInfo>;
    { TypeInfoOf<T>::Kind } -> std::convertible_to<TTypeKind>;
};

// T's record. A type without one fails to compile here, with this assertion
// as the only error.
template <class T>
PTypeInfo TypeInfoPtr() {
    static_assert(HasTypeInfo<T>,
                  "this type has no type information: declare it with RTL_ENUM, RTL_SET, RTL_INTEGER, "
                  "RTL_NAMED_TYPE or RTL_EVENT, or publish a pointer to a class derived from TObject");
    if constexpr (HasTypeInfo<T>) return TypeInfoOf<T>::Get();
    else return nullptr;
}

// What every specialisation shares: the kind, and the record that T's
// Make() interns, looked up once.
template <class T, TTypeKind K>
struct TTypeInfoMadeOnce {
    static constexpr TTypeKind Kind = K;
    static PTypeInfo Get() {
        static const PTypeInfo info = TypeInfoOf<T>::Make();
        return info;
    }
};

#define RTL_TYPEINFO_ORDINAL(T, kind, name, ordType, lo, hi)                               \
    template <>                                                                            \
    struct TypeInfoOf<T> : TTypeInfoMadeOnce<T, kind> {                                    \
        static PTypeInfo Make() { return InternOrdinalType(kind, name, ordType, lo, hi); } \
    }
RTL_TYPEINFO_ORDINAL(std::int8_t, tkInteger, "ShortInt", otSByte, -128, 127);
RTL_TYPEINFO_ORDINAL(std::uint8_t, tkInteger, "Byte", otUByte, 0, 255);
RTL_TYPEINFO_ORDINAL(std::int16_t, tkInteger, "SmallInt", otSWord, -32768, 32767);
RTL_TYPEINFO_ORDINAL(std::uint16_t, tkInteger, "Word", otUWord, 0, 65535);
RTL_TYPEINFO_ORDINAL(std::int32_t, tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX);
RTL_TYPEINFO_ORDINAL(std::uint32_t, tkInteger, "Cardinal", otULong, 0, -1);
RTL_TYPEINFO_ORDINAL(char, tkChar, "Char", otUByte, 0, 255);
RTL_TYPEINFO_ORDINAL(char16_t, tkWChar, "WideChar", otUWord, 0, 65535);
#undef RTL_TYPEINFO_ORDINAL

#define RTL_TYPEINFO_SIMPLE(T, kind, make)              \
    template <>                                         \
    struct TypeInfoOf<T> : TTypeInfoMadeOnce<T, kind> { \
        static PTypeInfo Make() { return make; }        \
    }
RTL_TYPEINFO_SIMPLE(bool, tkEnumeration, InternEnumType("Boolean", "False, True"));
RTL_TYPEINFO_SIMPLE(float, tkFloat, InternFloatType("Single", ftSingle));
RTL_TYPEINFO_SIMPLE(double, tkFloat, InternFloatType("Double", ftDouble));
RTL_TYPEINFO_SIMPLE(long double, tkFloat, InternFloatType("Extended", ftExtended));
RTL_TYPEINFO_SIMPLE(std::int64_t, tkInt64, InternType(tkInt64, "Int64"));
RTL_TYPEINFO_SIMPLE(ShortString, tkString, InternType(tkString, "ShortString"));
RTL_TYPEINFO_SIMPLE(AnsiString, tkLString, InternType(tkLString, "AnsiString"));
RTL_TYPEINFO_SIMPLE(WideString, tkWString, InternType(tkWString, "WideString"));
RTL_TYPEINFO_SIMPLE(Variant, tkVariant, InternType(tkVariant, "Variant"));
#undef RTL_TYPEINFO_SIMPLE

// A class's record is its class's own, made with the class.
template <class T>
requires std::is_base_of_v<TObject, T>
struct TypeInfoOf<T*> {
    static constexpr TTypeKind Kind = tkClass;
    static PTypeInfo Get() { return T::StaticClass()->ClassInfo(); }
};

// An enumeration with its identifiers: RTL_ENUM(TAlign, alNone, alTop, ...);
#define RTL_ENUM(Name, ...)                                                     \
    enum Name : std::uint8_t { __VA_ARGS__ };                                   \
    template <>                                                                 \
    struct TypeInfoOf<Name> : TTypeInfoMadeOnce<Name, tkEnumeration> {          \
        static PTypeInfo Make() { return InternEnumType(#Name, #__VA_ARGS__); } \
    }

// A set of an enumeration declared with RTL_ENUM: RTL_SET(TFontStyles, TFontStyle);
#define RTL_SET(Name, Member)                                                           \
    struct Name : TSet<Member> {                                                        \
        using TSet<Member>::TSet;                                                       \
        Name(const TSet<Member>& s) : TSet<Member>(s) {}                                \
    };                                                                                  \
    template <>                                                                         \
    struct TypeInfoOf<Name> : TTypeInfoMadeOnce<Name, tkSet> {                          \
        static PTypeInfo Make() { return InternSetType(#Name, TypeInfoPtr<Member>()); } \
    }

// A distinct integer type with a name of its own: RTL_INTEGER(TColor, std::int32_t);
#define RTL_INTEGER(Name, Base)                                                                        \
    enum Name : Base {};                                                                               \
    template <>                                                                                        \
    struct TypeInfoOf<Name> : TTypeInfoMadeOnce<Name, tkInteger> {                                     \
        static PTypeInfo Make() {                                                                      \
            PTypeData base = GetTypeData(TypeInfoPtr<Base>());                                         \
            return InternOrdinalType(tkInteger, #Name, base->OrdType, base->MinValue, base->MaxValue); \
        }                                                                                              \
    }

// A type that is published but never read generically (an array, a record,
// an interface, a dynamic array): RTL_NAMED_TYPE(TPoint, tkRecord);
#define RTL_NAMED_TYPE(T, kind)                                  \
    template <>                                                  \
    struct TypeInfoOf<T> : TTypeInfoMadeOnce<T, kind> {          \
        static PTypeInfo Make() { return InternType(kind, #T); } \
    }
