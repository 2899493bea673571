// How a class declares what it publishes: its properties, its handlers and
// the fields a form resource binds by name.
//
//   class TFont : public TPersistent {
//       RTL_CLASS(TFont, TPersistent)   // first in the class body
//       ...
//   };
//
//   RTL_PUBLISHED(TFont)                // in the .cpp, once
//   {
//       p.Property("Color", &TFont::GetColor, &TFont::SetColor);  // non-virtual member functions
//       p.Property("Height", &TFont::FHeight, &TFont::SetHeight); // read from a field
//       p.Property("Size", &TFont::GetSize, &TFont::SetSize).Stored(false);
//       p.Property("Bold", &TFont::GetBold, &TFont::SetBold).Default(false);
//       RTL_METHODS(FontChanged);                                 // published handlers
//       RTL_FIELDS(Owner);                                        // bound by name when read
//   }
//
// RTL_FIELDS and RTL_METHODS publish members under their own names;
// p.Field("Name", &TFont::FMember) and p.Method(...) under another. Members
// are published in the order of these calls; a class's properties follow its
// ancestors'. A property's type needs type information (rtl/TypeInfoOf.h;
// events: rtl/Events.h).
#pragma once

#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "rtl/ClassModel.h"
#include "rtl/Events.h"
#include "rtl/TypeInfoOf.h"

class TCollectionItem;

[[noreturn]] void RaisePropertyError(const AnsiString& message);

// Reading and writing a property of a C++ type through its accessors.

namespace rtl_detail {

// tkUnknown for a type without type information, so that TypeInfoPtr's
// assertion is the only error it causes.
template <class T>
constexpr TTypeKind KindOf = tkUnknown;
template <HasTypeInfo T>
constexpr TTypeKind KindOf<T> = TypeInfoOf<T>::Kind;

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

// The bits of a pointer to member function, which the ABI lays out as a code
// address (odd for a virtual one: one more than its vtable offset) and a
// this-adjustment. A pointer to a field is the field's byte offset.
struct TMemberFunctionBits {
    std::uintptr_t Ptr;
    std::ptrdiff_t Adj;
};
// A non-virtual member function has no vtable offset to show, so each gets
// a number of its own, as an address would be.
std::uint32_t NextNonVirtualAccessorCode();

// The access specifier of TPropInfo for a field, a member function or none.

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
        return NextNonVirtualAccessorCode();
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
    // The value a resource may leave out, as an ordinal; a boolean's is
    // written false or true.
    TPropOptions& Default(std::int32_t value) {
        FEntry.Default = value;
        return *this;
    }
    TPropOptions& Default(bool value) { return Default(std::int32_t{value}); }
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
        entry->TypeRef = TypeInfoPtr<T>();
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

// The parent that RTL_CLASS names is a base of the class, so an object whose
// class has a class among its ancestors in the model may be cast to it.
#define RTL_PUBLISHED(Cls)                                                            \
    TClass Cls::StaticClass() {                                                       \
        static_assert(std::is_base_of_v<Cls::inherited, Cls>);                        \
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
