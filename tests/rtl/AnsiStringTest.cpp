/*
 * Tests the string helpers of the run-time library: formatting, conversion to integers, the
 * printable form of arbitrary bytes and comparison without regard to case. Most tests run a table
 * of inputs against exact results, with the limits of the number ranges among them. The comparison
 * is instead checked against a plain byte-by-byte version written in the test, which serves as the
 * definition of the right answer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"

TEST(AnsiString, FormatsWithoutCuttingLongText) {
    // Far longer than a typical formatting buffer; with the two angle brackets the result must be
    // 10000 + 2 characters.
    std::string longText(10000, 'x');
    AnsiString s;
    s.sprintf("<%s>", longText.c_str());
    EXPECT_EQ(s.Length(), 10002);
    EXPECT_EQ(Format("%d (0x%X)", -1, -1), "-1 (0xFFFFFFFF)");
}

// A leading zero does not mean octal: "010" is 10, and "09" is valid. Hexadecimal takes "$" or
// "0x" with the sign in front of the prefix, and the most negative value must be reachable in both
// notations although its magnitude does not fit a signed 64-bit integer.
TEST(AnsiString, StrToInt64ReadsDecimalAndHexadecimal) {
    struct Case {
        const char* Text;
        std::int64_t Value;
    } valid[] = {
        {"0", 0},
        {"-0", 0},
        {"+5", 5},
        {"42", 42},
        {"010", 10},
        {"09", 9},
        {"$FF", 255},
        {"-$ff", -255},
        {"0x1F", 31},
        {"-0X1f", -31},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-$8000000000000000", INT64_MIN},
    };
    for (const Case& c : valid) EXPECT_EQ(StrToInt64(c.Text), c.Value) << c.Text;
    // The whole text must be one number: no spaces, no exponent, no bare sign or prefix, and no
    // sign after the prefix. The two 19-digit entries lie one past either end of the range.
    const char* invalid[] = {"",
                             "-",
                             "+",
                             "$",
                             "-$",
                             "0x",
                             "$-1",
                             "$ 1",
                             "-$-8000000000000000",
                             " 5",
                             "5 ",
                             "1e3",
                             "12a",
                             "$G",
                             "9223372036854775808",
                             "-9223372036854775809",
                             "--1"};
    for (const char* text : invalid) EXPECT_THROW(StrToInt64(text), EConvertError) << text;
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    EXPECT_THROW(StrToInt("2147483648"), EConvertError);
}

// Control characters become "#" and their decimal code, so the two bytes C2 85, which encode
// U+0085, show as "#133". Invalid bytes are replaced one for one: the cut sequence E2 82 gives two
// replacement characters. The text with a zero byte needs its explicit length, or it would end at
// "a".
TEST(AnsiString, ShownWholeNamesControlCharactersAndReplacesStrayBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, \xC3\xA4 and \xF0\x9F\x99\x82 kept", "plain text, \xC3\xA4 and \xF0\x9F\x99\x82 kept"},
        {std::string("a\0b", 3), "a#0b"},
        {"tab\there\r\nnext", "tab#9here#13#10next"},
        {"del\x7F c1\xC2\x85", "del#127 c1#133"},
        {"stray \xFF and cut \xE2\x82", "stray \xEF\xBF\xBD and cut \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ShownWhole(text).str(), shown) << text;
}

// Compared a word at a time, texts order as compared byte by byte: every
// byte value folded in every place of a word, and pairs that first differ
// (or differ only in case) before, at and after each word boundary.
TEST(AnsiString, CompareTextFoldsEveryByteAsOneAtATime) {
    for (int place = 0; place < 8; ++place)
        for (int c = 0; c < 256; ++c) {
            std::uint64_t word = 0x4142434445464748ull;
            // Writes through the word's bytes, so the check holds for either byte order. The other
            // seven bytes stay letters, which would reveal a fold that spills into a neighbour.
            reinterpret_cast<unsigned char*>(&word)[place] = static_cast<unsigned char>(c);
            std::uint64_t folded = FoldChars(word);
            for (int i = 0; i < 8; ++i)
                ASSERT_EQ(reinterpret_cast<unsigned char*>(&folded)[i],
                          FoldChar(static_cast<char>(reinterpret_cast<unsigned char*>(&word)[i])))
                    << "byte " << c << " in place " << place;
        }
    // The reference answer: the first differing folded pair decides and its difference is
    // returned; if one text begins with the other, the shorter comes first.
    auto byteByByte = [](std::string_view a, std::string_view b) {
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (int d = FoldChar(a[i]) - FoldChar(b[i])) return d;
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    };
    // 33 characters, which is four words of eight bytes and one left over, so both the word steps
    // and the remainder are compared.
    const std::string base = "TGraphPart* Button123456Customers";
    for (std::size_t at = 0; at < base.size(); ++at)
        for (char other : {'a', 'Z', '_', '\0', '\xE9'}) {
            std::string changed = base;
            changed[at] = other;
            std::string lower = base;
            lower[at] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[at])));
            // One changed byte, one letter in lower case, a text cut at this place (empty for
            // place 0) and a longer one. Results are compared as exact numbers in both directions,
            // not just by sign.
            for (const std::string& b : {changed, lower, base.substr(0, at), base + "x"}) {
                EXPECT_EQ(CompareText(base, b), byteByByte(base, b)) << "\"" << b << "\"";
                EXPECT_EQ(CompareText(b, base), byteByByte(b, base)) << "\"" << b << "\"";
            }
        }
}
