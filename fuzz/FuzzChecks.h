// What every fuzz target reports and checks, whatever it reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Prints the finding with the input that caused it and aborts, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] void Finding(const std::string& what, std::string_view input);

// The characters of UTF-8 text in order, each where it starts: the code
// point of a well-formed sequence, and for a byte that starts none (astray,
// cut short, overlong, a surrogate, beyond U+10FFFF) StrayByte plus the byte.
constexpr char32_t StrayByte = 0x110000;
struct TCharacterAt {
    std::size_t Offset;
    char32_t Code;
};
std::vector<TCharacterAt> Characters(std::string_view text);

// Well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);
// A message that shows whole wherever it is shown: valid UTF-8 on one line,
// with no control characters.
bool IsReadable(std::string_view text);
