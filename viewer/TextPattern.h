// What a search query matches: the query anywhere in a text, with `*`
// standing for any run of characters and `?` for any one character, and
// letters compared without case unless asked (ASCII letters, as CompareText
// folds them). Characters match whole, as rtl/Utf8.h counts them: a byte
// that starts no well-formed sequence is a character that only the same
// byte matches (a query byte cut from a character is no part of one).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

class TCTextPattern {
public:
    TCTextPattern() = default;
    TCTextPattern(const AnsiString& query, bool matchCase);

    // Nothing but stars, or nothing at all, matches every text.
    bool Matches(std::string_view text) const;

private:
    // The pieces between the stars, in order; a '?' in a piece is any character.
    bool SegmentAt(std::string_view text, std::size_t at, const std::string& segment, std::size_t& end) const;

    std::vector<std::string> FSegments;  // folded unless the case matches
    bool FMatchCase = false;
};
