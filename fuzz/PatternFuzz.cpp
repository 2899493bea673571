// Matches any query against any text with the Find window's pattern, and
// the same query against the same text with a plain matcher written here on
// whole characters: `*` any run of them, `?` any one, anywhere in the text,
// ASCII letters folded unless the case matches, and a byte that starts no
// character of UTF-8 a character of its own, matched only by the same byte.
// The two disagreeing is a finding.
//
// Input: a byte of flags (bit 0: match case), a byte with the query's
// length, the query, then the text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "viewer/TextPattern.h"

namespace {

std::vector<char32_t> Folded(std::string_view text, bool matchCase) {
    std::vector<char32_t> codes;
    for (const TCharacterAt& c : Characters(text))
        codes.push_back(!matchCase && c.Code >= 'a' && c.Code <= 'z' ? c.Code - ('a' - 'A') : c.Code);
    return codes;
}

// The query with a star before and after it, by rows of a table: whether
// the pattern's first p characters match the text's first t.
bool ReferenceMatches(std::string_view query, std::string_view text, bool matchCase) {
    std::vector<char32_t> pattern{U'*'};
    for (char32_t c : Folded(query, matchCase)) pattern.push_back(c);
    pattern.push_back(U'*');
    const std::vector<char32_t> characters = Folded(text, matchCase);
    std::vector<char> row(characters.size() + 1, 0);
    row[0] = 1;
    for (char32_t want : pattern) {
        std::vector<char> next(row.size(), 0);
        if (want == U'*') {
            next[0] = row[0];
            for (std::size_t t = 1; t < row.size(); ++t) next[t] = row[t] || next[t - 1];
        } else {
            for (std::size_t t = 1; t < row.size(); ++t)
                next[t] = row[t - 1] && (want == U'?' || want == characters[t - 1]);
        }
        row = std::move(next);
    }
    return row.back() != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool matchCase = (data[0] & 1) != 0;
    const std::size_t queryLength = std::min<std::size_t>(data[1], size - 2);
    const std::string_view query = input.substr(2, queryLength);
    const std::string_view text = input.substr(2 + queryLength);
    const bool matches = TCTextPattern(AnsiString(query), matchCase).Matches(text);
    if (matches != ReferenceMatches(query, text, matchCase))
        Finding(std::string("the pattern says ") + (matches ? "it matches" : "it does not match") +
                    (matchCase ? " with case" : " without case") + "; query of " + std::to_string(query.size()) +
                    " bytes, text of " + std::to_string(text.size()),
                input);
    return 0;
}
