#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "rtl/Utf8.h"

// Text of any bytes split into its characters, by length; every start, and
// no byte inside one, starts a character.
TEST(Utf8, TextOfAnyBytesSplitsIntoWellFormedSequencesAndBytesOfTheirOwn) {
    struct Case {
        std::string_view Text;
        std::vector<std::size_t> Lengths;
    } cases[] = {
        {"a\xC3\x9C", {1, 2}},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", {3, 4}},
        {"\xF4\x8F\xBF\xBF\xED\x9F\xBF", {4, 3}},  // U+10FFFF, U+D7FF
        {"\x9C\xC3", {1, 1}},                      // astray, cut short
        {"\xC3x", {1, 1}},
        {"\xE2\x82", {1, 1}},
        {"\xC0\xAF\xE0\x80\x80", {1, 1, 1, 1, 1}},  // overlong forms
        {"\xED\xA0\x80", {1, 1, 1}},                // a surrogate
        {"\xF4\x90\x80\x80\xF5", {1, 1, 1, 1, 1}},  // beyond U+10FFFF
        {"\xFF", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.Text)));
        std::vector<std::size_t> lengths;
        for (std::size_t at = 0; at < c.Text.size(); at += lengths.back()) {
            lengths.push_back(Utf8CharacterLength(c.Text, at));
            for (std::size_t inside = at + 1; inside < at + lengths.back(); ++inside)
                EXPECT_FALSE(StartsUtf8Character(c.Text, inside)) << inside;
            EXPECT_TRUE(StartsUtf8Character(c.Text, at)) << at;
        }
        EXPECT_EQ(lengths, c.Lengths);
        EXPECT_TRUE(StartsUtf8Character(c.Text, c.Text.size()));
    }
}
