#include "viewer/TextPattern.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the well-formed UTF-8 character at `at`, or 1 for a byte that
// starts none (a continuation byte astray, a lead byte cut short, an overlong
// form, a surrogate, a code beyond U+10FFFF): such a byte is a character of
// its own.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xC2 || lead > 0xF4) return 1;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size()) return 1;
    // The second byte's range is what rules out the overlong forms, the
    // surrogates and the codes beyond U+10FFFF.
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 1;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(text[at + k])) return 1;
    return length;
}

// Whether a character starts at `at` (or the text ends there): only a
// continuation byte can lie inside a character, one that starts at the
// nearest byte before it that is no continuation, at most three back.
bool StartsCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsContinuation(text[at])) return true;
    for (std::size_t back = 1; back <= 3 && back <= at; ++back)
        if (!IsContinuation(text[at - back])) return CharacterLength(text, at - back) <= back;
    return true;
}

}  // namespace

TCTextPattern::TCTextPattern(const AnsiString& query, bool matchCase) : FMatchCase(matchCase) {
    std::string segment;
    for (char c : query.str()) {
        if (c != '*') {
            segment += matchCase ? c : static_cast<char>(FoldChar(c));
            continue;
        }
        if (!segment.empty()) FSegments.push_back(std::move(segment));
        segment.clear();
    }
    if (!segment.empty()) FSegments.push_back(std::move(segment));
}

// Whether the segment matches the text from `at`, a character's start; `end`
// is where its match ends. Bytes are compared, and each run of them ends
// where a character of the text ends: the query's characters and the
// text's then agree one for one (folding touches ASCII letters only, each a
// character of its own).
bool TCTextPattern::SegmentAt(std::string_view text, std::size_t at, const std::string& segment,
                              std::size_t& end) const {
    for (std::size_t i = 0; i < segment.size(); ++i) {
        if (at >= text.size()) return false;
        if (segment[i] == '?') {
            at += CharacterLength(text, at);
            continue;
        }
        char have = FMatchCase ? text[at] : static_cast<char>(FoldChar(text[at]));
        if (have != segment[i]) return false;
        ++at;
        const bool runEnds = i + 1 == segment.size() || segment[i + 1] == '?';
        if (runEnds && !StartsCharacter(text, at)) return false;
    }
    end = at;
    return true;
}

// Each piece at its first place after the one before: with stars between
// them, the leftmost places leave the most room for the pieces that follow,
// so if any placing matches this one does.
bool TCTextPattern::Matches(std::string_view text) const {
    std::size_t from = 0;
    for (const std::string& segment : FSegments) {
        const char first = segment.front();
        std::size_t end = 0;
        bool found = false;
        for (std::size_t at = from; at < text.size(); at += CharacterLength(text, at)) {
            if (first != '?' && (FMatchCase ? text[at] : static_cast<char>(FoldChar(text[at]))) != first) continue;
            if (SegmentAt(text, at, segment, end)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
        from = end;
    }
    return true;
}
