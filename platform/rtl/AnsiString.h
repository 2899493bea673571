// The platform's 8-bit string (UTF-8 bytes here), its wide and short
// counterparts, and the text helpers every layer uses.
#pragma once

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text) : FText(text ? text : "") {}
    AnsiString(const char* text, std::size_t length) : FText(text, length) {}
    AnsiString(std::string text) : FText(std::move(text)) {}
    AnsiString(std::string_view text) : FText(text) {}

    int Length() const { return static_cast<int>(FText.size()); }
    bool IsEmpty() const { return FText.empty(); }
    const char* c_str() const { return FText.c_str(); }
    const std::string& str() const { return FText; }
    operator std::string_view() const { return FText; }

    // Formats like vsnprintf into a string measured first and sized to fit.
    AnsiString& sprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    AnsiString& vprintf(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // 1-based, as the platform counts characters.
    AnsiString SubString(int index, int count) const;
    int Pos(const AnsiString& part) const;
    AnsiString UpperCase() const;
    AnsiString LowerCase() const;
    AnsiString Trim() const;

    AnsiString& operator+=(const AnsiString& other) {
        FText += other.FText;
        return *this;
    }
    AnsiString& operator+=(char c) {
        FText += c;
        return *this;
    }
    friend AnsiString operator+(AnsiString left, const AnsiString& right) { return left += right; }
    friend AnsiString operator+(AnsiString left, const char* right) { return left += AnsiString(right); }
    friend AnsiString operator+(const char* left, const AnsiString& right) { return AnsiString(left) += right; }

    friend bool operator==(const AnsiString&, const AnsiString&) = default;
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) { return a.FText <=> b.FText; }
    friend bool operator==(const AnsiString& a, const char* b) { return a.FText == (b ? b : ""); }

private:
    std::string FText;
};

// The parts end to end, in one allocation (captions are made by the million).
AnsiString Concat(std::initializer_list<std::string_view> parts);

// A printf-style formatted string; the short form of AnsiString().sprintf(...).
AnsiString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A character as case-insensitive comparison sees it: ASCII letters upper-cased.
inline unsigned char FoldChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}
// FoldChar of each of the eight bytes of a word at once.
inline std::uint64_t FoldChars(std::uint64_t bytes) {
    constexpr std::uint64_t Ones = 0x0101010101010101ull, High = 0x8080808080808080ull;
    std::uint64_t low7 = bytes & ~High;
    std::uint64_t fromA = low7 + (0x80 - 'a') * Ones;      // high bit: at least 'a'
    std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * Ones;  // high bit: past 'z'
    std::uint64_t lower = fromA & ~pastZ & ~bytes & High;
    return bytes - (lower >> 2);  // 0x80 >> 2 is the distance from 'a' to 'A'
}

// Case-insensitive comparison (ASCII letters); 0 when equal, negative or
// positive as left sorts before or after right.
int CompareText(const AnsiString& left, const AnsiString& right);
// The same for text held elsewhere (a ShortString's View()), without copying it.
int CompareTextView(std::string_view left, std::string_view right);
bool SameText(const AnsiString& left, const AnsiString& right);

AnsiString IntToStr(std::int64_t value);
// Raises EConvertError when the text is not an integer in range.
std::int64_t StrToInt64(const AnsiString& text);
int StrToInt(const AnsiString& text);

// The platform's wide string: UTF-16 code units.
class WideString {
public:
    WideString() = default;
    WideString(std::u16string text) : FText(std::move(text)) {}
    WideString(const char16_t* text) : FText(text ? text : u"") {}
    explicit WideString(const AnsiString& utf8);
    AnsiString ToAnsi() const;
    int Length() const { return static_cast<int>(FText.size()); }
    const std::u16string& str() const { return FText; }
    friend bool operator==(const WideString&, const WideString&) = default;

private:
    std::u16string FText;
};

// The text as it shows whole and on one line wherever it is shown, for
// messages that quote input holding any bytes: stray bytes as U+FFFD,
// control characters as #<code> (a NUL would cut a message short).
AnsiString ShownWhole(const AnsiString& text);

// A length byte followed by up to 255 characters, as type information stores names.
struct ShortString {
    std::uint8_t Length = 0;
    char Text[255] = {};

    ShortString() = default;
    ShortString(const AnsiString& text) { Assign(text); }
    void Assign(std::string_view text);
    AnsiString ToAnsi() const { return AnsiString(Text, Length); }
    std::string_view View() const { return {Text, Length}; }
    friend bool operator==(const ShortString& a, const ShortString& b) { return a.ToAnsi() == b.ToAnsi(); }
};

bool IsValidIdent(const AnsiString& text);
