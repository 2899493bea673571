/*
 * Checks the conversions of Variant to text and between numbers, the values that refuse them, and
 * the type codes. Conversions go through AsType with a target code or directly through AsString,
 * and failures are expected as EVariantError.
 */
#include <gtest/gtest.h>

#include "rtl/SysUtils.h"
#include "rtl/Variant.h"

TEST(Variant, ConvertsToText) {
    struct Case {
        const char* What;
        Variant Value;
        const char* Text;
    } cases[] = {
        {"empty", Variant(), ""},
        {"integer", Variant(-7), "-7"},
        {"int64", Variant(INT64_MIN), "-9223372036854775808"},
        {"double", Variant(1.5), "1.5"},
        {"boolean", Variant(true), "True"},
        {"string", Variant("text"), "text"},
    };
    for (const Case& c : cases) {
        // AsType returns a new value and leaves the source as it is, so the same source can be
        // read again through AsString below.
        Variant text = c.Value.AsType(varString);
        EXPECT_EQ(text.VType(), varString) << c.What;
        EXPECT_EQ(text.AsString(), c.Text) << c.What;
        EXPECT_EQ(c.Value.AsString(), c.Text) << c.What;
    }
}

TEST(Variant, ValuesWithoutTextRaise) {
    // Null has no text, unlike an empty Variant, which converts to an empty string.
    for (const Variant& v : {Variant::Null(), Variant::Array({Variant(1)})}) {
        EXPECT_THROW(v.AsType(varString), EVariantError);
        EXPECT_THROW(v.AsString(), EVariantError);
    }
}

TEST(Variant, ConvertsBetweenNumbers) {
    EXPECT_EQ(Variant("12").AsType(varInteger), Variant(12));
    // The dollar sign marks hexadecimal digits, so $10 is 16.
    EXPECT_EQ(Variant("$10").AsType(varInt64), Variant(std::int64_t{16}));
    // True becomes -1 as an integer, not the 1 that C++ gives.
    EXPECT_EQ(Variant(true).AsType(varInteger), Variant(-1));
    EXPECT_EQ(Variant(7).AsType(varDouble), Variant(7.0));
    EXPECT_EQ(Variant("FALSE").AsType(varBoolean), Variant(false));
    // The whole text must be a number; a leading 12 is not enough.
    EXPECT_THROW(Variant("12x").AsType(varInteger), EVariantError);
    // Two to the power of 40 does not fit into 32 bits, and 1e300 is far beyond 64. Both raise
    // instead of being cut off.
    EXPECT_THROW(Variant(std::int64_t{1} << 40).AsType(varInteger), EVariantError);
    EXPECT_THROW(Variant(1e300).AsType(varInt64), EVariantError);
    EXPECT_THROW(Variant::Null().AsType(varInteger), EVariantError);
    EXPECT_THROW(Variant("maybe").AsType(varBoolean), EVariantError);
}

TEST(Variant, ReportsItsTypeCode) {
    EXPECT_EQ(Variant().VType(), varEmpty);
    EXPECT_EQ(Variant::Null().VType(), varNull);
    EXPECT_EQ(Variant(1).VType(), varInteger);
    EXPECT_EQ(Variant(std::int64_t{1}).VType(), varInt64);
    EXPECT_EQ(Variant(1.0).VType(), varDouble);
    EXPECT_EQ(Variant(false).VType(), varBoolean);
    EXPECT_EQ(Variant("").VType(), varString);
    // An array's code combines the array flag with its element type, so comparing it with varArray
    // alone would fail.
    EXPECT_EQ(Variant::Array({}).VType(), varArray | varVariant);
    EXPECT_THROW(Variant(1).Items(), EVariantError);
}
