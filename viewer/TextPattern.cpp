#include "viewer/TextPattern.h"

namespace {

// A character of UTF-8 text is its first byte and the continuation bytes after it.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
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

// Whether the segment matches the text from `at`; `end` is where its match ends.
bool TCTextPattern::SegmentAt(std::string_view text, std::size_t at, const std::string& segment,
                              std::size_t& end) const {
    for (char want : segment) {
        if (at >= text.size()) return false;
        if (want == '?') {
            at = NextCharacter(text, at);
            continue;
        }
        char have = FMatchCase ? text[at] : static_cast<char>(FoldChar(text[at]));
        if (have != want) return false;
        ++at;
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
        for (std::size_t at = from; at < text.size(); at = NextCharacter(text, at)) {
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
