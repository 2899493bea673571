/*
 * Resolves a model font to a family, a pixel size and a bold flag, and asks the desktop's font
 * cache for the matching ImGui face. Drawing goes through the faces and styles, the sizing of
 * labels through the measurer. Both take their size from the same lookup with its upper limit, so
 * text is measured at the size its face is asked for.
 */
#include "vclimgui/ModelFonts.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace vclimgui {

namespace {

FontFamily familyOfFont(const TFont& font) { return familyOf(font.GetName().str(), font.GetPitch() == fpFixed); }

}  // namespace

int ModelFonts::pixelSize(const TFont& font) {
    try {
        return desktop_.fonts().pixelSize(familyOfFont(font), font.GetHeight());
    } catch (const std::invalid_argument&) {
        return FontCache::maxPixelSize;
    }
}

ImFont& ModelFonts::face(const TFont& font, bool bold) {
    return desktop_.fonts().font(familyOfFont(font), pixelSize(font), bold);
}

ImFont& ModelFonts::face(const TFont& font) { return face(font, font.GetStyle().Contains(fsBold)); }

ImFont& ModelFonts::systemFace(bool bold) {
    return desktop_.fonts().font({.height = FontCache::defaultHeight, .bold = bold});
}

TextStyle ModelFonts::style(const TFont& font, ImU32 color) { return style(font, font.GetStyle(), color); }

TextStyle ModelFonts::style(const TFont& font, TFontStyles styles, ImU32 color) {
    return {.font = &face(font, styles.Contains(fsBold)),
            .color = color,
            .underline = styles.Contains(fsUnderline),
            .strikeOut = styles.Contains(fsStrikeOut)};
}

int ModelFonts::lineHeight(const TFont& font) { return pixelSize(font); }

TSize ModelFonts::measure(const TFont& font, const AnsiString& text) {
    const FontFamily family = familyOfFont(font);
    const int size = pixelSize(font);
    const bool bold = font.GetStyle().Contains(fsBold);
    if (!desktop_.inFrame()) {
        const Size s = measureText(desktop_.fontNow(family, size, bold), text);
        return {s.width, s.height};
    }
    ImFont& nearest = desktop_.fonts().font(family, size, bold);
    // The end pointer bounds the text by its length, while FLT_MAX and a wrap width of 0 leave it
    // uncut and unwrapped.
    const ImVec2 s =
        nearest.CalcTextSizeA(static_cast<float>(size), FLT_MAX, 0.0f, text.c_str(), text.c_str() + text.Length());
    // Rounded up so that a fraction of a pixel still fits: 40.2 becomes 41.
    return {static_cast<int>(std::ceil(s.x)), size};
}

}  // namespace vclimgui
