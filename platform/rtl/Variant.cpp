/*
 * Holds the conversions between the types a variant can carry. The active alternative of FValue
 * decides everything: its index selects the type code and the name, and AsType switches on the
 * wanted code, then probes for what is held. A conversion builds a new Variant and leaves the
 * source as it was; a pair without a rule ends in CannotConvert, which raises EVariantError.
 */
#include "rtl/Variant.h"

#include <cmath>
#include <cstdio>

#include "rtl/SysUtils.h"

Variant Variant::Null() { return Variant(TValue(TNull{})); }
Variant Variant::Array(std::vector<Variant> items) { return Variant(TValue(std::move(items))); }

std::uint16_t Variant::VType() const {
    // Indexed by FValue.index(), so the order must follow the alternatives of TValue: an int64 is
    // alternative 3 and gives varInt64. A new alternative needs an entry here and in TypeName.
    static constexpr std::uint16_t codes[] = {varEmpty,  varNull,    varInteger, varInt64,
                                              varDouble, varBoolean, varString,  varArray | varVariant};
    return codes[FValue.index()];
}

AnsiString Variant::TypeName() const {
    static const char* names[] = {"Empty", "Null", "Integer", "Int64", "Double", "Boolean", "String", "Array"};
    return names[FValue.index()];
}

namespace {
[[noreturn]] void CannotConvert(const AnsiString& from, const char* to) {
    throw EVariantError("Could not convert variant of type (" + from + ") into type (" + to + ")");
}
}  // namespace

Variant Variant::AsType(std::uint16_t varType) const {
    if (varType == VType()) return *this;
    switch (varType) {
    case varEmpty: return Variant();
    case varNull: return Null();
    case varString:
        if (auto* i = std::get_if<std::int32_t>(&FValue)) return Variant(IntToStr(*i));
        if (auto* l = std::get_if<std::int64_t>(&FValue)) return Variant(IntToStr(*l));
        if (auto* d = std::get_if<double>(&FValue)) return Variant(Format("%.15g", *d));
        if (auto* b = std::get_if<bool>(&FValue)) return Variant(AnsiString(*b ? "True" : "False"));
        // An Empty converts to blank text here, and to 0, 0.0 or False below. A Null has no such
        // rule and raises.
        if (std::holds_alternative<std::monostate>(FValue)) return Variant(AnsiString());
        CannotConvert(TypeName(), "String");
    case varInteger:
    case varInt64: {
        std::int64_t v = 0;
        // True becomes -1, not 1. A double rounds with halves away from zero, so 2.5 gives 3 and
        // -2.5 gives -3. The 9.2e18 bound keeps llround within int64; NaN, infinities and larger
        // values drop through to CannotConvert.
        if (auto* i = std::get_if<std::int32_t>(&FValue)) v = *i;
        else if (auto* l = std::get_if<std::int64_t>(&FValue)) v = *l;
        else if (auto* b = std::get_if<bool>(&FValue)) v = *b ? -1 : 0;
        else if (auto* d = std::get_if<double>(&FValue); d && std::isfinite(*d) && std::fabs(*d) < 9.2e18)
            v = std::llround(*d);
        else if (auto* s = std::get_if<AnsiString>(&FValue)) {
            try {
                v = StrToInt64(*s);
            } catch (const EConvertError&) {
                CannotConvert(TypeName(), "Integer");
            }
        } else if (std::holds_alternative<std::monostate>(FValue)) v = 0;
        else CannotConvert(TypeName(), "Integer");
        if (varType == varInt64) return Variant(v);
        // 3000000000 is returned for varInt64 but raises for varInteger instead of losing its
        // upper bits.
        if (v < INT32_MIN || v > INT32_MAX) CannotConvert(TypeName(), "Integer");
        return Variant(static_cast<std::int32_t>(v));
    }
    case varDouble:
        if (auto* i = std::get_if<std::int32_t>(&FValue)) return Variant(static_cast<double>(*i));
        if (auto* l = std::get_if<std::int64_t>(&FValue)) return Variant(static_cast<double>(*l));
        if (auto* b = std::get_if<bool>(&FValue)) return Variant(*b ? -1.0 : 0.0);
        if (std::holds_alternative<std::monostate>(FValue)) return Variant(0.0);
        CannotConvert(TypeName(), "Double");
    case varBoolean:
        if (auto* i = std::get_if<std::int32_t>(&FValue)) return Variant(*i != 0);
        if (auto* l = std::get_if<std::int64_t>(&FValue)) return Variant(*l != 0);
        if (auto* s = std::get_if<AnsiString>(&FValue)) {
            if (SameText(*s, "True")) return Variant(true);
            if (SameText(*s, "False")) return Variant(false);
        }
        if (std::holds_alternative<std::monostate>(FValue)) return Variant(false);
        CannotConvert(TypeName(), "Boolean");
    default: CannotConvert(TypeName(), "the requested type");
    }
}

AnsiString Variant::AsString() const {
    if (auto* s = std::get_if<AnsiString>(&FValue)) return *s;
    // Recurses once at most, since AsType returns a string variant or raises. An Integer 42 gives
    // "42".
    return AsType(varString).AsString();
}

// The reference points into this variant, so it must not be used after the variant is destroyed or
// assigned.
const std::vector<Variant>& Variant::Items() const {
    if (auto* a = std::get_if<std::vector<Variant>>(&FValue)) return *a;
    throw EVariantError("Variant is not an array");
}
