/*
 * Decodes UTF-8 by hand and reports findings for the fuzz targets. Both predicates rest on
 * Characters, which gives each undecodable byte a code from StrayByte up, so one comparison tells
 * it from a real character.
 */
#include "fuzz/FuzzChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

void Finding(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "finding: %s\n--- input ---\n%.*s\n--- end ---\n", what.c_str(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

// Written apart from the platform's own conversions, which it judges.
std::vector<TCharacterAt> Characters(std::string_view text) {
    std::vector<TCharacterAt> characters;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // C0 and C1 could only start overlong two-byte forms, so they count as no lead; that is
        // why the overlong test below covers only n of 3 and 4.
        std::size_t n = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
        bool whole = n > 0 && i + n <= text.size();
        // Keeps the lead's payload bits: for E2 82 AC the mask 0x0F leaves 2, and the loop builds
        // 0x82, then 0x20AC.
        char32_t code = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; whole && k < n; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
        bool surrogate = code >= 0xD800 && code < 0xE000;
        if (!whole || overlong || surrogate || code > 0x10FFFF) {
            characters.push_back({i, StrayByte + lead});
            // Steps over one byte only, so the bytes after a bad lead are judged afresh: E2 82 41
            // gives two strays, then 'A'.
            ++i;
        } else {
            characters.push_back({i, code});
            i += n;
        }
    }
    return characters;
}

bool IsUtf8(std::string_view text) {
    return std::ranges::none_of(Characters(text), [](TCharacterAt c) { return c.Code >= StrayByte; });
}

bool IsReadable(std::string_view text) {
    return std::ranges::none_of(Characters(text), [](TCharacterAt c) {
        return c.Code >= StrayByte || c.Code < 0x20 || (c.Code >= 0x7F && c.Code < 0xA0);
    });
}
