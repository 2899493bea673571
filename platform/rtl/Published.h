// How a class declares what it publishes, and the type information of the
// C++ types a published property may have.
//
//   class TFont : public TPersistent {
//       RTL_CLASS(TFont, TPersistent)   // first in the class body
//       ...
//   };
//
//   RTL_PUBLISHED(TFont)                // in the .cpp, once
//   {
//       p.Property("Color", &TFont::GetColor, &TFont::SetColor);  // static accessors
//       p.Property("Height", &TFont::FHeight, &TFont::SetHeight); // read from a field
//       p.Property("Size", &TFont::GetSize, &TFont::SetSize).Stored(false);
//       RTL_METHODS(FontChanged);                                 // published handlers
//       RTL_FIELDS(Owner);                                        // bound by name when read
//   }
//
// RTL_FIELDS and RTL_METHODS publish members under their own names;
// p.Field("Name", &TFont::FMember) and p.Method(...) under another. Members
// are published in the order of these calls; a class's properties follow its
// ancestors'. Enumerations, sets, events and named types get their
// type information from the RTL_ENUM, RTL_SET, RTL_EVENT, RTL_INTEGER and
// RTL_NAMED_TYPE declarations below.
#pragma once

#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "rtl/ClassModel.h"
#include "rtl/Sets.h"
#include "rtl/Variant.h"

class TComponent;
class TCollection;
class TCollectionItem;

[[noreturn]] void RaisePropertyError(const AnsiString& message);

// ---------------------------------------------------------------------------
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
PTypeInfo TypeInfoPtr() {
    return TypeInfoOf<T>::Get();
}

#define RTL_TYPEINFO_ORDINAL(T, kind, name, ordType, lo, hi)                              \
    template <>                                                                           \
    struct TypeInfoOf<T> {                                                                \
        static constexpr TTypeKind Kind = kind;                                           \
        static PTypeInfo Get() {                                                          \
            static const PTypeInfo info = InternOrdinalType(kind, name, ordType, lo, hi); \
            return info;                                                                  \
        }                                                                                 \
    }
RTL_TYPEINFO_ORDINAL(std::int8_t, tkInteger, "ShortInt", otSByte, -128, 127);
RTL_TYPEINFO_ORDINAL(std::uint8_t, tkInteger, "Byte", otUByte, 0, 255);
RTL_TYPEINFO_ORDINAL(std::int16_t, tkInteger, "SmallInt", otSWord, -32768, 32767);
RTL_TYPEINFO_ORDINAL(std::uint16_t, tkInteger, "Word", otUWord, 0, 65535);
RTL_TYPEINFO_ORDINAL(std::int32_t, tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX);
RTL_TYPEINFO_ORDINAL(std::uint32_t, tkInteger, "Cardinal", otULong, 0, -1);
RTL_TYPEINFO_ORDINAL(char, tkChar, "Char", otUByte, 0, 255);
RTL_TYPEINFO_ORDINAL(char16_t, tkWChar, "WideChar", otUWord, 0, 65535);

template <>
struct TypeInfoOf<bool> {
    static constexpr TTypeKind Kind = tkEnumeration;
    static PTypeInfo Get() {
        static const PTypeInfo info = InternEnumType("Boolean", "False, True");
        return info;
    }
};

#define RTL_TYPEINFO_SIMPLE(T, kind, name, make) \
    template <>                                  \
    struct TypeInfoOf<T> {                       \
        static constexpr TTypeKind Kind = kind;  \
        static PTypeInfo Get() {                 \
            static const PTypeInfo info = make;  \
            return info;                         \
        }                                        \
    }
RTL_TYPEINFO_SIMPLE(float, tkFloat, "Single", InternFloatType("Single", ftSingle));
RTL_TYPEINFO_SIMPLE(double, tkFloat, "Double", InternFloatType("Double", ftDouble));
RTL_TYPEINFO_SIMPLE(long double, tkFloat, "Extended", InternFloatType("Extended", ftExtended));
RTL_TYPEINFO_SIMPLE(std::int64_t, tkInt64, "Int64", InternType(tkInt64, "Int64"));
RTL_TYPEINFO_SIMPLE(ShortString, tkString, "ShortString", InternType(tkString, "ShortString"));
RTL_TYPEINFO_SIMPLE(AnsiString, tkLString, "AnsiString", InternType(tkLString, "AnsiString"));
RTL_TYPEINFO_SIMPLE(WideString, tkWString, "WideString", InternType(tkWString, "WideString"));
RTL_TYPEINFO_SIMPLE(Variant, tkVariant, "Variant", InternType(tkVariant, "Variant"));

template <class T>
requires std::is_base_of_v<TObject, T>
struct TypeInfoOf<T*> {
    static constexpr TTypeKind Kind = tkClass;
    static PTypeInfo Get() { return T::StaticClass()->ClassInfo(); }
};

// An enumeration with its identifiers: RTL_ENUM(TAlign, alNone, alTop, ...);
#define RTL_ENUM(Name, ...)                                                    \
    enum Name : std::uint8_t { __VA_ARGS__ };                                  \
    template <>                                                                \
    struct TypeInfoOf<Name> {                                                  \
        static constexpr TTypeKind Kind = tkEnumeration;                       \
        static PTypeInfo Get() {                                               \
            static const PTypeInfo info = InternEnumType(#Name, #__VA_ARGS__); \
            return info;                                                       \
        }                                                                      \
    }

// A set of an enumeration declared with RTL_ENUM: RTL_SET(TFontStyles, TFontStyle);
#define RTL_SET(Name, Member)                                                              \
    struct Name : TSet<Member> {                                                           \
        using TSet<Member>::TSet;                                                          \
        Name(const TSet<Member>& s) : TSet<Member>(s) {}                                   \
    };                                                                                     \
    template <>                                                                            \
    struct TypeInfoOf<Name> {                                                              \
        static constexpr TTypeKind Kind = tkSet;                                           \
        static PTypeInfo Get() {                                                           \
            static const PTypeInfo info = InternSetType(#Name, TypeInfoOf<Member>::Get()); \
            return info;                                                                   \
        }                                                                                  \
    }

// A distinct integer type with a name of its own: RTL_INTEGER(TColor, std::int32_t);
#define RTL_INTEGER(Name, Base)                                                                                  \
    enum Name : Base {};                                                                                         \
    template <>                                                                                                  \
    struct TypeInfoOf<Name> {                                                                                    \
        static constexpr TTypeKind Kind = tkInteger;                                                             \
        static PTypeInfo Get() {                                                                                 \
            static const PTypeInfo info = InternOrdinalType(                                                     \
                tkInteger, #Name, GetTypeData(TypeInfoOf<Base>::Get())->OrdType,                                 \
                GetTypeData(TypeInfoOf<Base>::Get())->MinValue, GetTypeData(TypeInfoOf<Base>::Get())->MaxValue); \
            return info;                                                                                         \
        }                                                                                                        \
    }

// A type that is published but never read generically (an array, a record,
// an interface, a dynamic array): RTL_NAMED_TYPE(TPoint, tkRecord);
#define RTL_NAMED_TYPE(T, kind)                                 \
    template <>                                                 \
    struct TypeInfoOf<T> {                                      \
        static constexpr TTypeKind Kind = kind;                 \
        static PTypeInfo Get() {                                \
            static const PTypeInfo info = InternType(kind, #T); \
            return info;                                        \
        }                                                       \
    }

// ---------------------------------------------------------------------------
// Events: a published method bound to the object it runs on.

template <class... A>
struct TMethodEntryOf : TMethodEntry {
    virtual void Call(TObject* instance, A... args) const = 0;
};

template <class C, class B, class... A>
struct TBoundMethod final : TMethodEntryOf<A...> {
    void (B::*Method)(A...);
    explicit TBoundMethod(void (B::*method)(A...)) : Method(method) {}
    void Call(TObject* instance, A... args) const override {
        (static_cast<C*>(instance)->*Method)(std::forward<A>(args)...);
    }
};

template <class Sig>
std::string SignatureOf() {
    return typeid(Sig).name();
}

// The published method of an object's class with this code address and
// signature; raises EPropertyError when the object's class has none.
const TMethodEntry* CheckedMethodEntry(const TMethod& method, const std::string& signature);
const TMethodEntry* FindMethodEntry(TObject* instance, const void* memberKey, std::size_t keySize,
                                    const std::string& signature);

template <class Sig>
class TClosure;

template <class... A>
class TClosure<void(A...)> {
public:
    using Signature = void(A...);

    TClosure() = default;
    // Binds one of the object's published methods; raises EPropertyError
    // when the method is not published.
    template <class O, class B>
    TClosure(O* object, void (B::*method)(A...)) : FData(object) {
        if (object)
            FCode = static_cast<const TMethodEntryOf<A...>*>(
                FindMethodEntry(object, &method, sizeof method, SignatureOf<Signature>()));
    }
    static TClosure FromMethod(const TMethod& method) {
        TClosure closure;
        if (method.Code) {
            closure.FCode =
                static_cast<const TMethodEntryOf<A...>*>(CheckedMethodEntry(method, SignatureOf<Signature>()));
            closure.FData = method.Data;
        }
        return closure;
    }

    TMethod AsMethod() const { return {const_cast<TMethodEntryOf<A...>*>(FCode), FData}; }
    explicit operator bool() const { return FCode != nullptr; }
    void operator()(A... args) const {
        if (FCode) FCode->Call(FData, std::forward<A>(args)...);
    }
    friend bool operator==(const TClosure&, const TClosure&) = default;

private:
    TObject* FData = nullptr;
    const TMethodEntryOf<A...>* FCode = nullptr;
};

// An event type: RTL_EVENT(TNotifyEvent, void(TObject* Sender));
#define RTL_EVENT(Name, ...)                                                     \
    struct Name : TClosure<__VA_ARGS__> {                                        \
        using TClosure<__VA_ARGS__>::TClosure;                                   \
        Name(const TClosure<__VA_ARGS__>& c) : TClosure<__VA_ARGS__>(c) {}       \
    };                                                                           \
    template <>                                                                  \
    struct TypeInfoOf<Name> {                                                    \
        static constexpr TTypeKind Kind = tkMethod;                              \
        static PTypeInfo Get() {                                                 \
            static const PTypeInfo info = InternMethodType(#Name, #__VA_ARGS__); \
            return info;                                                         \
        }                                                                        \
    }

// ---------------------------------------------------------------------------
// Reading and writing a property of a C++ type through its accessors.

namespace rtl_detail {

template <class T>
constexpr TTypeKind KindOf = TypeInfoOf<T>::Kind;

template <class T>
constexpr bool IsOrdinal = KindOf<T> == tkInteger || KindOf<T> == tkChar || KindOf<T> == tkWChar ||
                           KindOf<T> == tkEnumeration || KindOf<T> == tkSet;
template <class T>
constexpr bool IsString = KindOf<T> == tkString || KindOf<T> == tkLString || KindOf<T> == tkWString;

template <class T>
std::int64_t ToOrd(const T& v) {
    if constexpr (KindOf<T> == tkSet) return v.Bits();
    else if constexpr (std::is_same_v<T, char>) return static_cast<unsigned char>(v);
    else return static_cast<std::int64_t>(v);
}
template <class T>
T FromOrd(std::int64_t v) {
    if constexpr (KindOf<T> == tkSet) return T(T::FromBits(static_cast<std::uint32_t>(v)));
    else return static_cast<T>(v);
}

inline AnsiString ToAnsi(const AnsiString& s) { return s; }
inline AnsiString ToAnsi(const WideString& s) { return s.ToAnsi(); }
inline AnsiString ToAnsi(const ShortString& s) { return s.ToAnsi(); }
template <class T>
T FromAnsi(const AnsiString& s) {
    if constexpr (std::is_same_v<T, WideString>) return WideString(s);
    else if constexpr (std::is_same_v<T, ShortString>) return ShortString(s);
    else return s;
}

// The bits of a pointer to member, which the ABI lays out as a code address
// (odd: one more than a vtable offset) and a this-adjustment, or as the
// field's byte offset.
struct TMemberFunctionBits {
    std::uintptr_t Ptr;
    std::ptrdiff_t Adj;
};
std::uint32_t NextStaticAccessorCode();

template <class G>
std::uint32_t EncodeAccess(G accessor) {
    if constexpr (std::is_null_pointer_v<G>) {
        return 0;
    } else if constexpr (std::is_member_object_pointer_v<G>) {
        static_assert(sizeof(G) == sizeof(std::ptrdiff_t));
        auto offset = std::bit_cast<std::ptrdiff_t>(accessor);
        return 0xFF000000u | (static_cast<std::uint32_t>(offset) & 0x00FFFFFFu);
    } else {
        static_assert(std::is_member_function_pointer_v<G> && sizeof(G) == sizeof(TMemberFunctionBits));
        auto bits = std::bit_cast<TMemberFunctionBits>(accessor);
        if (bits.Ptr & 1) return 0xFE000000u | (static_cast<std::uint32_t>(bits.Ptr - 1) & 0x00FFFFFFu);
        return NextStaticAccessorCode();
    }
}

template <class C, class T, class G, class S>
class TPropAccessOf final : public TPropAccess {
public:
    TPropAccessOf(G getter, S setter) : FGet(getter), FSet(setter) {}

    bool IsWritable() const override { return !std::is_null_pointer_v<S>; }

    std::int64_t GetOrd(TObject* o) const override {
        if constexpr (IsOrdinal<T>) return ToOrd(Read(o));
        else return TPropAccess::GetOrd(o);
    }
    void SetOrd(TObject* o, std::int64_t v) const override {
        if constexpr (IsOrdinal<T>) Write(o, FromOrd<T>(v));
        else TPropAccess::SetOrd(o, v);
    }
    long double GetFloat(TObject* o) const override {
        if constexpr (KindOf<T> == tkFloat) return Read(o);
        else return TPropAccess::GetFloat(o);
    }
    void SetFloat(TObject* o, long double v) const override {
        if constexpr (KindOf<T> == tkFloat) Write(o, static_cast<T>(v));
        else TPropAccess::SetFloat(o, v);
    }
    AnsiString GetStr(TObject* o) const override {
        if constexpr (IsString<T>) return ToAnsi(Read(o));
        else return TPropAccess::GetStr(o);
    }
    void SetStr(TObject* o, const AnsiString& v) const override {
        if constexpr (IsString<T>) Write(o, FromAnsi<T>(v));
        else TPropAccess::SetStr(o, v);
    }
    TObject* GetObject(TObject* o) const override {
        if constexpr (KindOf<T> == tkClass) return Read(o);
        else return TPropAccess::GetObject(o);
    }
    void SetObject(TObject* o, TObject* v) const override {
        if constexpr (KindOf<T> == tkClass) {
            auto* typed = dynamic_cast<T>(v);
            if (v && !typed)
                RaisePropertyError("Invalid property value: a " + v->ClassName() + " is not a " +
                                   std::remove_pointer_t<T>::StaticClass()->ClassName());
            Write(o, typed);
        } else {
            TPropAccess::SetObject(o, v);
        }
    }
    TMethod GetMethod(TObject* o) const override {
        if constexpr (KindOf<T> == tkMethod) return Read(o).AsMethod();
        else return TPropAccess::GetMethod(o);
    }
    void SetMethod(TObject* o, const TMethod& v) const override {
        if constexpr (KindOf<T> == tkMethod) Write(o, T(T::FromMethod(v)));
        else TPropAccess::SetMethod(o, v);
    }
    Variant GetVariant(TObject* o) const override {
        if constexpr (KindOf<T> == tkVariant) return Read(o);
        else return TPropAccess::GetVariant(o);
    }
    void SetVariant(TObject* o, const Variant& v) const override {
        if constexpr (KindOf<T> == tkVariant) Write(o, v);
        else TPropAccess::SetVariant(o, v);
    }
    std::int64_t GetInt64(TObject* o) const override {
        if constexpr (KindOf<T> == tkInt64) return Read(o);
        else return TPropAccess::GetInt64(o);
    }
    void SetInt64(TObject* o, std::int64_t v) const override {
        if constexpr (KindOf<T> == tkInt64) Write(o, v);
        else TPropAccess::SetInt64(o, v);
    }

private:
    static C& Self(TObject* o) { return *static_cast<C*>(o); }
    T Read(TObject* o) const { return std::invoke(FGet, Self(o)); }
    void Write(TObject* o, T value) const {
        if constexpr (std::is_null_pointer_v<S>) {
            RaisePropertyError("Property is read-only");
        } else if constexpr (std::is_member_object_pointer_v<S>) {
            std::invoke(FSet, Self(o)) = std::move(value);
        } else {
            std::invoke(FSet, Self(o), std::move(value));
        }
    }

    G FGet;
    S FSet;
};

template <class C, class F, class B>
struct TFieldEntryOf final : TFieldEntry {
    F* B::*Member;
    explicit TFieldEntryOf(F* B::*member) : Member(member) {}
    void* Address(TObject* o) const override { return &(static_cast<C*>(o)->*Member); }
    bool Assign(TObject* o, TObject* value) const override {
        auto* typed = dynamic_cast<F*>(value);
        if (value && !typed) return false;
        static_cast<C*>(o)->*Member = typed;
        return true;
    }
};

template <class C>
constexpr TMetaClass::TComponentFactory ComponentFactoryOf() {
    if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> && std::is_constructible_v<C, TComponent*>)
        return [](TComponent* owner) -> TObject* { return new C(owner); };
    else return nullptr;
}
template <class C>
constexpr TMetaClass::TItemFactory ItemFactoryOf() {
    if constexpr (std::is_base_of_v<TCollectionItem, C> && !std::is_abstract_v<C> &&
                  std::is_constructible_v<C, TCollection*>)
        return [](TCollection* collection) -> TObject* { return new C(collection); };
    else return nullptr;
}

}  // namespace rtl_detail

// Settings of a property after its accessors.
class TPropOptions {
public:
    explicit TPropOptions(TPropEntry& entry) : FEntry(entry) {}
    TPropOptions& Default(std::int32_t value) {
        FEntry.Default = value;
        return *this;
    }
    TPropOptions& Index(std::int32_t value) {
        FEntry.Index = value;
        return *this;
    }
    TPropOptions& Stored(bool stored) {
        FEntry.StoredProc = stored ? 1 : 0;
        return *this;
    }
    template <class G>
    TPropOptions& Stored(G storedAccessor) {
        FEntry.StoredProc = rtl_detail::EncodeAccess(storedAccessor);
        return *this;
    }

private:
    TPropEntry& FEntry;
};

template <class C>
class TPublisher {
public:
    explicit TPublisher(TMetaClass& meta) : FMeta(meta) {}

    // The getter is a field or a member function returning the value; the
    // setter a field, a member function taking it, or nothing (read-only).
    template <class G, class S = std::nullptr_t>
    TPropOptions Property(const char* name, G getter, S setter = nullptr) {
        static_assert(std::is_invocable_v<G, C&>, "the getter must read the property from the class");
        using T = std::remove_cvref_t<std::invoke_result_t<G, C&>>;
        auto entry = std::make_unique<TPropEntry>();
        entry->TypeRef = TypeInfoOf<T>::Get();
        entry->PropType = &entry->TypeRef;
        entry->GetProc = rtl_detail::EncodeAccess(getter);
        entry->SetProc = rtl_detail::EncodeAccess(setter);
        entry->StoredProc = 1;
        entry->Index = NoIndex;
        entry->Default = NoDefault;
        entry->NameIndex = 0;
        entry->Name.Assign(name);
        entry->Access = std::make_unique<rtl_detail::TPropAccessOf<C, T, G, S>>(getter, setter);
        return TPropOptions(FMeta.AddProperty(std::move(entry)));
    }

    template <class B, class... A>
    void Method(const char* name, void (B::*method)(A...)) {
        static_assert(std::is_base_of_v<B, C>);
        auto entry = std::make_unique<TBoundMethod<C, B, A...>>(method);
        entry->Name = name;
        entry->Signature = SignatureOf<void(A...)>();
        static_assert(sizeof method <= sizeof entry->Key);
        std::memcpy(entry->Key, &method, sizeof method);
        entry->KeySize = sizeof method;
        FMeta.AddMethod(std::move(entry));
    }

    template <class F, class B>
    void Field(const char* name, F* B::*field) {
        static_assert(std::is_base_of_v<B, C> && std::is_base_of_v<TObject, F>);
        auto entry = std::make_unique<rtl_detail::TFieldEntryOf<C, F, B>>(field);
        entry->Name = name;
        entry->FieldClass = F::StaticClass();
        FMeta.AddField(std::move(entry));
    }

private:
    TMetaClass& FMeta;
};

#define RTL_CLASS(Cls, Parent)                                  \
public:                                                         \
    using inherited = Parent;                                   \
    static TClass StaticClass();                                \
    TClass ClassType() const override { return StaticClass(); } \
                                                                \
private:                                                        \
    using ThisClass = Cls;                                      \
    static void Publish(TPublisher<Cls>& p);

#define RTL_PUBLISHED(Cls)                                                            \
    TClass Cls::StaticClass() {                                                       \
        static TMetaClass meta(                                                       \
            #Cls, Cls::inherited::StaticClass(),                                      \
            [](TMetaClass& m) {                                                       \
                TPublisher<Cls> publisher(m);                                         \
                Cls::Publish(publisher);                                              \
            },                                                                        \
            rtl_detail::ComponentFactoryOf<Cls>(), rtl_detail::ItemFactoryOf<Cls>()); \
        return meta.Ensure();                                                         \
    }                                                                                 \
    void Cls::Publish([[maybe_unused]] TPublisher<Cls>& p)

// In an RTL_PUBLISHED body, members published under their own names, in the
// order listed (up to 342 a list):
//   RTL_FIELDS(OKButton, Label3);         // p.Field("OKButton", &ThisClass::OKButton); ...
//   RTL_METHODS(CopyrightDblClick);       // p.Method("CopyrightDblClick", ...);
#define RTL_FIELDS(...) RTL_FOR_EACH(RTL_PUBLISH_FIELD, __VA_ARGS__)
#define RTL_METHODS(...) RTL_FOR_EACH(RTL_PUBLISH_METHOD, __VA_ARGS__)
#define RTL_PUBLISH_FIELD(Member) p.Field(#Member, &ThisClass::Member)
#define RTL_PUBLISH_METHOD(Member) p.Method(#Member, &ThisClass::Member)

// RTL_FOR_EACH(M, a, b, c) is M(a); M(b); M(c): each pass of RTL_EXPAND
// rescans the text, and each rescan expands one more item.
#define RTL_FOR_EACH(Macro, ...) __VA_OPT__(RTL_EXPAND(RTL_FOR_EACH_STEP(Macro, __VA_ARGS__)))
#define RTL_FOR_EACH_STEP(Macro, First, ...) \
    Macro(First) __VA_OPT__(; RTL_FOR_EACH_AGAIN RTL_PARENS(Macro, __VA_ARGS__))
#define RTL_FOR_EACH_AGAIN() RTL_FOR_EACH_STEP
#define RTL_PARENS ()
#define RTL_EXPAND(...) RTL_EXPAND4(RTL_EXPAND4(RTL_EXPAND4(RTL_EXPAND4(__VA_ARGS__))))
#define RTL_EXPAND4(...) RTL_EXPAND3(RTL_EXPAND3(RTL_EXPAND3(RTL_EXPAND3(__VA_ARGS__))))
#define RTL_EXPAND3(...) RTL_EXPAND2(RTL_EXPAND2(RTL_EXPAND2(RTL_EXPAND2(__VA_ARGS__))))
#define RTL_EXPAND2(...) RTL_EXPAND1(RTL_EXPAND1(RTL_EXPAND1(RTL_EXPAND1(__VA_ARGS__))))
#define RTL_EXPAND1(...) __VA_ARGS__
