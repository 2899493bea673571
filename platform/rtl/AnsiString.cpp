/*
 * Builds and compares 8-bit strings, parses numbers from them, and converts between their UTF-8
 * bytes and UTF-16. Formatting from any entry point ends in AnsiString::vprintf, which measures
 * the result before writing it. The comparison functions meet in CompareTextView, which folds
 * ASCII letters only, whereas UpperCase and LowerCase ask the C library. Malformed text never
 * stops a conversion: it becomes U+FFFD, and ShownWhole relies on this to make any bytes
 * displayable. Number parsing does raise, and StrToInt narrows what StrToInt64 accepts.
 */
#include "rtl/AnsiString.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "rtl/SysUtils.h"

// Measuring consumes a copy, because a va_list can be read only once and args is still needed for
// the second pass; ending args stays the caller's task. The text is built aside and moved in last,
// so an argument may point into this very string, and a failed measurement leaves the string as it
// was.
AnsiString& AnsiString::vprintf(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) throw EConvertError(AnsiString("Format '") + format + "' invalid or incompatible with argument");
    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra byte is for the terminator, which lands on the string's own; with size() alone the
    // last character would be lost.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    FText = std::move(text);
    return *this;
}

AnsiString& AnsiString::sprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // vprintf raises on a bad format, and va_end must run on that path too.
    try {
        vprintf(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    return *this;
}

AnsiString Concat(std::initializer_list<std::string_view> parts) {
    std::size_t length = 0;
    for (std::string_view part : parts) length += part.size();
    std::string text;
    text.reserve(length);
    for (std::string_view part : parts) text += part;
    return AnsiString(std::move(text));
}

AnsiString Format(const char* format, ...) {
    AnsiString result;
    va_list args;
    va_start(args, format);
    try {
        result.vprintf(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    return result;
}

// An index below 1 is taken as 1 without shortening count, and a count past the end is cut: on
// "abc", SubString(-2, 2) gives "ab" and SubString(3, 9) gives "c".
AnsiString AnsiString::SubString(int index, int count) const {
    if (index < 1) index = 1;
    if (count <= 0 || index > Length()) return AnsiString();
    return AnsiString(FText.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

// 0 means not found, since positions start at 1. An empty part is found at 1, even in an empty
// string.
int AnsiString::Pos(const AnsiString& part) const {
    auto at = FText.find(part.FText);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString AnsiString::UpperCase() const {
    std::string s = FText;
    // Without the cast to unsigned char, a byte above 0x7F could reach toupper as a negative
    // number, for which it is undefined.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

AnsiString AnsiString::LowerCase() const {
    std::string s = FText;
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

AnsiString AnsiString::Trim() const {
    auto first = FText.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return AnsiString();
    auto last = FText.find_last_not_of(" \t\r\n");
    return AnsiString(FText.substr(first, last - first + 1));
}

int CompareText(const AnsiString& left, const AnsiString& right) { return CompareTextView(left, right); }

int CompareTextView(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size()), i = 0;
    // A shared prefix eight bytes at a time, without folding.
    for (std::uint64_t x, y; i + 8 <= n; i += 8) {
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        // Unequal words may still differ only in case, so the byte loop below takes over from the
        // start of this word.
        if (x != y) break;
    }
    for (; i < n; ++i) {
        if (a[i] == b[i]) continue;
        // Letters compare as upper case, so '_' (0x5F) sorts after them: "ab" comes before "a_".
        int d = FoldChar(a[i]) - FoldChar(b[i]);
        if (d != 0) return d;
    }
    return (a.size() < b.size()) ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool SameText(const AnsiString& left, const AnsiString& right) { return CompareText(left, right) == 0; }

AnsiString IntToStr(std::int64_t value) { return AnsiString(std::to_string(value)); }

namespace {
// The value of a digit in base 10 or 16; -1 for anything else.
int DigitValue(char c, int base) {
    int value = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
    // Letters are worth 10 or more, so base 10 refuses them here, while -1 passes through.
    return value < base ? value : -1;
}
}  // namespace

// An optional sign, then decimal digits, or hexadecimal ones after $ (the
// platform's notation) or 0x. Leading zeros stay decimal, as the platform
// reads them; no blanks anywhere.
std::int64_t StrToInt64(const AnsiString& text) {
    std::string_view s = text.str();
    bool negative = s.starts_with('-');
    // The sign comes off before the base prefix is looked for, so "-$10" is -16 but "$-10" is
    // invalid.
    if (negative || s.starts_with('+')) s.remove_prefix(1);
    int base = 10;
    if (s.starts_with('$')) {
        base = 16;
        s.remove_prefix(1);
    } else if (s.starts_with("0x") || s.starts_with("0X")) {
        base = 16;
        s.remove_prefix(2);
    }
    auto invalid = [&] { return EConvertError("'" + text + "' is not a valid integer value"); };
    // Also catches a sign or prefix with no digits after it, such as "-" or "0x".
    if (s.empty()) throw invalid();
    // Accumulated unsigned, so the most negative value is reached without overflow.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : std::uint64_t{INT64_MAX};
    std::uint64_t value = 0;
    for (char c : s) {
        int digit = DigitValue(c, base);
        // This is value * base + digit > limit, rearranged so that it can't overflow. With the
        // positive limit 9223372036854775807, the value 922337203685477580 accepts a final 7 but
        // not 8, because (limit - 8) / 10 is 922337203685477579.
        if (digit < 0 || value > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
            throw invalid();
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    // The unsigned subtraction wraps to the two's complement pattern, so 2^63 becomes INT64_MIN.
    return static_cast<std::int64_t>(negative ? 0 - value : value);
}

// The range is checked on the 64-bit value, so "$FFFFFFFF" is 4294967295 and refused, not read as
// -1.
int StrToInt(const AnsiString& text) {
    std::int64_t v = StrToInt64(text);
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(v);
}

// ---------------------------------------------------------------------------

WideString::WideString(const AnsiString& utf8) {
    const std::string& s = utf8.str();
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        // The lead byte's top bits give the sequence length: 0 is one byte, 110 two, 1110 three,
        // 11110 four. A continuation byte in this place gives 0.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text counts as stray too, which keeps s[i + k]
        // below in range.
        if (n == 0 || i + n > s.size()) {
            ++i;  // a stray byte becomes the replacement character
        } else {
            // The mask keeps the lead byte's payload, and each following byte adds six bits: E2 82
            // AC gives 2, then 0x82, then 0x20AC.
            cp = n == 1 ? c : c & (0x7F >> n);
            bool ok = true;
            for (std::size_t k = 1; k < n; ++k) {
                auto cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80) ok = false;
                cp = (cp << 6) | (cc & 0x3F);
            }
            if (!ok || cp > 0x10FFFF) cp = 0xFFFD;
            // A broken sequence gives up only its first byte, so the next character survives: C3
            // 41 becomes U+FFFD and then "A".
            i += ok ? n : 1;
        }
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, which splits into
            // D83D and DE00.
            cp -= 0x10000;
            FText += static_cast<char16_t>(0xD800 + (cp >> 10));
            FText += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            FText += static_cast<char16_t>(cp);
        }
    }
}

AnsiString WideString::ToAnsi() const {
    std::string out;
    for (std::size_t i = 0; i < FText.size(); ++i) {
        char32_t cp = FText[i];
        // Only a high surrogate directly followed by a low one forms a character; either half
        // alone becomes U+FFFD.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < FText.size() && FText[i + 1] >= 0xDC00 && FText[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (FText[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        // Each continuation byte holds six bits, so the bounds are what 7, 11 and 16 bits can
        // hold: U+00E9 becomes C3 A9.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

AnsiString ShownWhole(const AnsiString& text) {
    const WideString wide(text);
    std::u16string shown;
    for (char16_t unit : wide.str()) {
        // Besides the codes below 0x20, this catches DEL and 0x80 to 0x9F: a tab shows as #9, DEL
        // as #127.
        if (unit >= 0x20 && (unit < 0x7F || unit >= 0xA0)) {
            shown += unit;
        } else {
            for (char c : "#" + std::to_string(unit)) shown += static_cast<char16_t>(c);
        }
    }
    return WideString(shown).ToAnsi();
}

// Text beyond 255 bytes is cut. No terminator is written and the bytes past Length keep their old
// content, so readers must go by Length.
void ShortString::Assign(std::string_view text) {
    Length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), sizeof Text));
    std::copy_n(text.data(), Length, Text);
}

// Only ASCII counts, and a digit can't come first: "Edit1" passes, "1Edit" and the empty text
// don't.
bool IsValidIdent(const AnsiString& text) {
    const std::string& s = text.str();
    if (s.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(s[0])) return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}
