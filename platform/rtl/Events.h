// Events: a published method bound to the object it runs on, and the event
// types that hold one, declared with RTL_EVENT.
#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "rtl/ClassModel.h"
#include "rtl/TypeInfoOf.h"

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
#define RTL_EVENT(Name, ...)                                                      \
    struct Name : TClosure<__VA_ARGS__> {                                         \
        using TClosure<__VA_ARGS__>::TClosure;                                    \
        Name(const TClosure<__VA_ARGS__>& c) : TClosure<__VA_ARGS__>(c) {}        \
    };                                                                            \
    template <>                                                                   \
    struct TypeInfoOf<Name> : TTypeInfoMadeOnce<Name, tkMethod> {                 \
        static PTypeInfo Make() { return InternMethodType(#Name, #__VA_ARGS__); } \
    }
