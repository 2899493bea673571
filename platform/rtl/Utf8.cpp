#include "rtl/Utf8.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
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

// Only a continuation byte can lie inside a character, one that starts at
// the nearest byte before it that is no continuation, at most three back.
bool StartsUtf8Character(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsContinuation(text[at])) return true;
    for (std::size_t back = 1; back <= 3 && back <= at; ++back)
        if (!IsContinuation(text[at - back])) return Utf8CharacterLength(text, at - back) <= back;
    return true;
}
