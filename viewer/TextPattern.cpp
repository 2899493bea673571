#include "viewer/TextPattern.h"

#include "rtl/Utf8.h"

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
            at += Utf8CharacterLength(text, at);
            continue;
        }
        char have = FMatchCase ? text[at] : static_cast<char>(FoldChar(text[at]));
        if (have != segment[i]) return false;
        ++at;
        const bool runEnds = i + 1 == segment.size() || segment[i + 1] == '?';
        if (runEnds && !StartsUtf8Character(text, at)) return false;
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
        for (std::size_t at = from; at < text.size(); at += Utf8CharacterLength(text, at)) {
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
