// The platform's variant: a value that carries its own type.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "rtl/AnsiString.h"

// Variant type codes, as the platform numbers them.
enum : std::uint16_t {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varInteger = 0x0003,
    varDouble = 0x0005,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varInt64 = 0x0014,
    varString = 0x0100,
    varArray = 0x2000,
};

class Variant {
public:
    struct TNull {
        friend bool operator==(TNull, TNull) { return true; }
    };

    Variant() = default;
    Variant(std::int32_t value) : FValue(value) {}
    Variant(std::int64_t value) : FValue(value) {}
    Variant(double value) : FValue(value) {}
    Variant(bool value) : FValue(value) {}
    Variant(const AnsiString& value) : FValue(value) {}
    Variant(const char* value) : FValue(AnsiString(value)) {}
    static Variant Null();
    static Variant Array(std::vector<Variant> items);

    std::uint16_t VType() const;
    bool IsEmpty() const { return VType() == varEmpty; }
    bool IsNull() const { return VType() == varNull; }

    // The same value as another variant type; raises EVariantError when no
    // conversion exists (a null or an array has no text, for one).
    Variant AsType(std::uint16_t varType) const;
    // The text of a string variant (after AsType(varString)); raises
    // EVariantError for any other type.
    AnsiString AsString() const;
    const std::vector<Variant>& Items() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    using TValue =
        std::variant<std::monostate, TNull, std::int32_t, std::int64_t, double, bool, AnsiString, std::vector<Variant>>;
    explicit Variant(TValue value) : FValue(std::move(value)) {}
    AnsiString TypeName() const;
    TValue FValue;
};
