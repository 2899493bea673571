// A set of up to 32 members of an enumeration, member n at bit n.
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    using Element = E;

    TSet() = default;
    TSet(std::initializer_list<E> members) {
        for (E e : members) *this << e;
    }
    // Bits are taken as given, so they may include ones no member of E has.
    static TSet FromBits(std::uint32_t bits) {
        TSet s;
        s.FBits = bits;
        return s;
    }

    TSet& operator<<(E e) {
        FBits |= Bit(e);
        return *this;
    }
    TSet& operator>>(E e) {
        FBits &= ~Bit(e);
        return *this;
    }
    bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    bool Empty() const { return FBits == 0; }
    std::uint32_t Bits() const { return FBits; }
    friend bool operator==(const TSet&, const TSet&) = default;

private:
    // Member 3 gives 8. A number of 32 or more gives no bit, because shifting that far is
    // undefined: adding or removing such a member changes nothing, and Contains answers false.
    static std::uint32_t Bit(E e) {
        auto n = static_cast<unsigned>(e);
        return n < 32 ? (std::uint32_t{1} << n) : 0;
    }
    std::uint32_t FBits = 0;
};
