/*
 * Runs a table of queries through TCTextPattern and compares each result with the expected one.
 */
#include <gtest/gtest.h>

#include "viewer/TextPattern.h"

// A star may stand for nothing, but the letters around it need characters of their own: "a*a"
// matches "aa" and not "a". A question mark takes exactly one character, so "?" fails on empty
// text. The literals are split before a b because a hex escape would take that letter in as one
// more digit.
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCTextPattern(c.Query, c.MatchCase).Matches(c.Text), c.Matches)
            << '"' << c.Query << "\" in \"" << c.Text << '"' << (c.MatchCase ? " with case" : "");
}
