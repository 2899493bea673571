#include "vcl/TypeAhead.h"

#include <algorithm>
#include <cctype>

namespace {
char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithFolded(std::string_view text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                      [](char a, char b) { return Folded(a) == Folded(b); });
}
}  // namespace

int TTypeAhead::Type(char c, std::int64_t now, int current, int count, const TRowText& textOf) {
    if (now - FLast > ResetMs) FTyped.clear();
    FLast = now;
    FTyped += c;
    const bool repeated = std::all_of(FTyped.begin(), FTyped.end(), [&](char t) { return Folded(t) == Folded(c); });
    // A first or repeated character looks from the row after the current
    // one; more of a word may still be the current row's.
    const std::string wanted = repeated ? std::string(1, c) : FTyped;
    const int start = repeated ? current + 1 : std::max(current, 0);
    for (int i = 0; i < count; ++i) {
        const int row = (start + i) % count;
        if (StartsWithFolded(textOf(row), wanted)) return row;
    }
    return -1;
}
