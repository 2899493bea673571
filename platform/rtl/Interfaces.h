// Interfaces: identifiers, the root interface and the reference-counting
// holder that platform code keeps interfaces in.
//
// An interface is a class of pure virtual functions that derives from
// IUnknown (directly or through other interfaces) and names its identifier in
// a static member IID. It has no virtual destructor, so that the first slots
// of every interface are QueryInterface, AddRef and Release in this order; an
// object implementing it destroys itself when Release brings its count to 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "rtl/AnsiString.h"

// An interface identifier: 16 bytes, laid out as the platform stores them
// (a 32-bit, two 16-bit and eight 8-bit parts, integers in native order).
struct GUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::uint8_t D4[8] = {};
    // Member-wise equality is byte-wise equality: the layout has no padding.
    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
static_assert(sizeof(GUID) == 16 && std::has_unique_object_representations_v<GUID>);

namespace rtl_detail {
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// The value of `count` hex digits at `at`, or nullopt when one is not a digit.
constexpr std::optional<std::uint32_t> HexValue(std::string_view text, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        int digit = HexDigit(text[i]);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}
}  // namespace rtl_detail

// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits of either case);
// nullopt for any other text.
constexpr std::optional<GUID> ParseGUID(std::string_view text) {
    using rtl_detail::HexValue;
    if (text.size() != 38 || text[0] != '{' || text[37] != '}') return std::nullopt;
    for (std::size_t dash : {9, 14, 19, 24})
        if (text[dash] != '-') return std::nullopt;
    auto d1 = HexValue(text, 1, 8), d2 = HexValue(text, 10, 4), d3 = HexValue(text, 15, 4);
    if (!d1 || !d2 || !d3) return std::nullopt;
    GUID guid;
    guid.D1 = *d1;
    guid.D2 = static_cast<std::uint16_t>(*d2);
    guid.D3 = static_cast<std::uint16_t>(*d3);
    // The last two groups hold the eight single bytes, the first two in the fourth group.
    constexpr std::size_t byteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (std::size_t i = 0; i < 8; ++i) {
        auto byte = HexValue(text, byteAt[i], 2);
        if (!byte) return std::nullopt;
        guid.D4[i] = static_cast<std::uint8_t>(*byte);
    }
    return guid;
}

// An identifier written in the source; malformed text does not compile.
consteval GUID MakeGUID(std::string_view text) {
    auto guid = ParseGUID(text);
    if (!guid) throw "malformed interface identifier";
    return *guid;
}

// The "{...}" text of an identifier, upper-case hex digits.
AnsiString GUIDToString(const GUID& guid);

// COM status codes; 0 is success.
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

class IUnknown {
public:
    static constexpr GUID IID = MakeGUID("{00000000-0000-0000-C000-000000000046}");
    // Sets *object to the interface asked for, with one reference added, and
    // returns S_OK; otherwise sets it to null and returns E_NOINTERFACE.
    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// The platform's name for the root interface; it keeps IUnknown's identifier.
class IInterface : public IUnknown {
protected:
    ~IInterface() = default;
};

[[noreturn]] void RaiseEmptyInterface();

// Holds one reference to an interface: AddRef when it takes a pointer or a
// copy, Release when it lets go (reset, reassignment, destruction). Moving
// hands the reference over without touching the count.
template <class T>
class DelphiInterface {
public:
    DelphiInterface() noexcept = default;
    DelphiInterface(std::nullptr_t) noexcept {}
    DelphiInterface(T* intf) : FIntf(intf) { AddRefHeld(); }
    DelphiInterface(const DelphiInterface& other) : FIntf(other.FIntf) { AddRefHeld(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> DelphiInterface(const DelphiInterface<U>& other) : FIntf(other.get()) {
        AddRefHeld();
    }
    DelphiInterface(DelphiInterface&& other) noexcept : FIntf(std::exchange(other.FIntf, nullptr)) {}
    ~DelphiInterface() { reset(); }

    // The new reference is taken before the old one goes, so assigning a
    // holder the interface it already holds keeps the object alive.
    DelphiInterface& operator=(T* intf) { return *this = DelphiInterface(intf); }
    DelphiInterface& operator=(const DelphiInterface& other) { return *this = DelphiInterface(other); }
    DelphiInterface& operator=(DelphiInterface&& other) noexcept {
        T* old = std::exchange(FIntf, std::exchange(other.FIntf, nullptr));
        if (old) old->Release();
        return *this;
    }
    DelphiInterface& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    void reset() noexcept {
        if (T* old = std::exchange(FIntf, nullptr)) old->Release();
    }

    T* get() const noexcept { return FIntf; }
    explicit operator bool() const noexcept { return FIntf != nullptr; }
    // Raises EInvalidOperation when empty, rather than calling through null.
    T* operator->() const {
        if (!FIntf) RaiseEmptyInterface();
        return FIntf;
    }

    // Asks the held object for interface I. On success `target` holds it (the
    // reference QueryInterface added is the one it keeps) and the result is
    // true; otherwise `target` is empty. An empty holder supports nothing.
    template <class I>
    bool Supports(DelphiInterface<I>& target) const {
        void* found = nullptr;
        if (!FIntf || FIntf->QueryInterface(I::IID, &found) != S_OK || !found) {
            target = nullptr;
            return false;
        }
        target = DelphiInterface<I>::Adopt(static_cast<I*>(found));
        return true;
    }

private:
    template <class>
    friend class DelphiInterface;

    // Takes over a reference the caller already holds.
    static DelphiInterface Adopt(T* intf) noexcept {
        DelphiInterface held;
        held.FIntf = intf;
        return held;
    }
    void AddRefHeld() {
        if (FIntf) FIntf->AddRef();
    }

    T* FIntf = nullptr;
};

using _di_IUnknown = DelphiInterface<IUnknown>;
using _di_IInterface = DelphiInterface<IInterface>;
