// What a character of UTF-8 text is, for text of any bytes: each well-formed
// sequence is one, and so is each byte that starts none (a continuation
// byte astray, a lead byte cut short, an overlong form, a surrogate, a code
// beyond U+10FFFF). Any text splits into such characters, and nothing
// splits a well-formed sequence; editing, laying out and matching text all
// count characters so.
#pragma once

#include <cstddef>
#include <string_view>

// The bytes of the character that starts at `at`, inside the text.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);
// Whether a character starts at `at`; the text's end counts as a start.
bool StartsUtf8Character(std::string_view text, std::size_t at);
