/*
 * Maps a face name to a family by whole-name comparison, then a family to its pair of files; both
 * steps fall back to Sans.
 */
#include "vclimgui/FontFamilies.h"

#include <algorithm>
#include <cctype>

namespace vclimgui {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values other than EOF, so characters above 0x7F need
        // the cast.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const FontFiles& FontFamilies::of(FontFamily family) const {
    switch (family) {
    case FontFamily::Mono: return mono;
    case FontFamily::Serif: return serif;
    default: return sans;
    }
}

FontFamily familyOf(std::string_view faceName, bool fixedPitch) {
    if (fixedPitch || sameName(faceName, "Courier New") || sameName(faceName, "Courier")) return FontFamily::Mono;
    if (sameName(faceName, "Times New Roman")) return FontFamily::Serif;
    return FontFamily::Sans;
}

}  // namespace vclimgui
