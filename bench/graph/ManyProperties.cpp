/*
 * Publishes the 498 properties of the class by unpacking an integer sequence at compile time into
 * one PublishOne call per index, in ascending order.
 */
#include "bench/graph/ManyProperties.h"

#include <string>
#include <utility>

#include "rtl/SysUtils.h"

namespace {

// "Value1" .. "Value500": names that share prefixes, as a sort meets them.
std::string PropertyName(int i) { return "Value" + std::to_string(i + 1); }

template <int I>
void PublishOne(TPublisher<TManyProperties>& p) {
    const std::string name = PropertyName(I);
    constexpr int e = TManyProperties::ClassEvery;
    // The remainder picks the getter's type, and class-typed properties are numbered apart by I /
    // e: index 10, published as Value11, reads slot 2, and the last, index 495, reads slot 99.
    if constexpr (I % e == 0) p.Property(name.c_str(), &TManyProperties::GetHeld<I / e>);
    else if constexpr (I % e == 1) p.Property(name.c_str(), &TManyProperties::GetNumber<I>);
    else if constexpr (I % e == 2) p.Property(name.c_str(), &TManyProperties::GetText<I>);
    else if constexpr (I % e == 3) p.Property(name.c_str(), &TManyProperties::GetFlag<I>);
    else p.Property(name.c_str(), &TManyProperties::GetRatio<I>);
}

template <int... I>
void PublishAll(TPublisher<TManyProperties>& p, std::integer_sequence<int, I...>) {
    (PublishOne<I>(p), ...);
}

}  // namespace

RTL_PUBLISHED(TManyProperties) { PublishAll(p, std::make_integer_sequence<int, TManyProperties::Count>()); }
