#include <gtest/gtest.h>

#include "viewer/TextPattern.h"

TEST(TextPattern, MatchesTheQueryAnywhereWithStarsAndQuestionMarks) {
    struct Case {
        const char* Query;
        bool MatchCase;
        const char* Text;
        bool Matches;
    } cases[] = {
        {"Button", false, "OkButton12", true},
        {"button", false, "OkButton12", true},
        {"button", true, "OkButton12", false},
        {"Button", true, "OkButton12", true},
        {"Ok*12", false, "OkButton12", true},
        {"Ok*13", false, "OkButton12", false},
        {"B?tton", false, "OkButton", true},
        {"B?tton", false, "OkBtton", false},
        {"?", false, "", false},
        {"*", false, "", true},
        {"", false, "anything", true},
        {"a*a", false, "aa", true},
        {"a*a", false, "a", false},
        {"ab*ab*c", false, "xxabyyabzzc", true},
        {"ab*ab*c", false, "xxabyyc", false},
        {"?berblick", false,
         "\xC3\x9C"
         "berblick",
         true},  // ? is one whole character, of however many bytes
        {"\xC3\x9C?", false,
         "\xC3\x9C"
         "b",
         true},
        {"\xC3\xBC", false, "\xC3\x9C", false},  // only ASCII letters fold
        {"e\xC3\x9C", false, "E\xC3\x9C", true},
        // Bytes that are no character of UTF-8 match only the same bytes.
        {"\xC3", false, "\xC3\x9C", false},  // a lone lead byte is no part of "Ü"
        {"\xC3", false, "x\xC3y", true},
        {"\x9C", false, "\xC3\x9C", false},  // nor is a continuation byte
        {"\x9C", false, "a\x9C", true},
        {"\xE2\x82", false, "\xE2\x82\xAC", false},  // "€" cut short
        {"\xE2\x82", false, "\xE2\x82x", true},
        {"\xC3?", false,
         "\xC3\x9C"
         "b",
         false},
        {"\xC3*b", false,
         "\xC3\x9C"
         "b",
         false},
        {"a??b", false,
         "a\xC3\x9C"
         "b",
         false},  // "Ü" is one character
        {"?", false, "\xFF", true},
        {"??", false, "\xF0\x9F\x98\x80", false},    // one character of four bytes
        {"\xED?", false, "\xED\xA0\x80", true},      // a surrogate is no character: three stray bytes
        {"\xE0?", false, "\xE0\x80\x80", true},      // nor an overlong form
        {"\xF4?", false, "\xF4\x90\x80\x80", true},  // nor a code beyond U+10FFFF
        {"\xF4?", false, "\xF4\x8F\xBF\xBF", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCTextPattern(c.Query, c.MatchCase).Matches(c.Text), c.Matches)
            << '"' << c.Query << "\" in \"" << c.Text << '"' << (c.MatchCase ? " with case" : "");
}
