/*
 * Decodes text by hand, one UTF-8 sequence at a time, and turns a failed check into an abort that
 * prints the input first.
 */
#include "fuzz/FuzzChecks.h"

#include <cstdio>
#include <cstdlib>

void Finding(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "finding: %s\n--- input ---\n%.*s\n--- end ---\n", what.c_str(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

// Written apart from the platform's own conversions, which it judges.
bool IsReadable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // C0 and C1 could only start overlong forms of codes below 0x80, so refusing them here
        // leaves just lengths 3 and 4 to test for overlong forms below.
        std::size_t n = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
        if (n == 0 || i + n > text.size()) return false;
        // The mask keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t code = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
        bool surrogate = code >= 0xD800 && code < 0xE000;
        bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        if (overlong || surrogate || control || code > 0x10FFFF) return false;
        i += n;
    }
    return true;
}
