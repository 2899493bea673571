// The faces the model's font names are drawn with. Forms were laid out for
// the classic Windows faces, so each name maps to a metric-compatible
// stand-in: a caption measures about as wide as it did where the form was
// made, and labels placed side by side do not run into each other.
#pragma once

#include <filesystem>
#include <string_view>

namespace vclimgui {

enum class FontFamily { Sans, Mono, Serif };

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

struct FontFamilies {
    FontFiles sans;
    FontFiles mono;
    FontFiles serif;

    const FontFiles& of(FontFamily family) const;
};

// Debian's fonts-liberation2: Liberation Sans, Mono and Serif match Arial
// (and so the 8-point dialog faces), Courier New and Times New Roman.
inline const FontFamilies liberationFonts{
    .sans = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
             "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
    .mono = {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
             "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf"},
    .serif = {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
              "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"},
};

// Face names compare without regard to case, as the classic font mapper
// does. "Courier New", "Courier" and any fixed-pitch font are Mono; "Times
// New Roman" is Serif; every other name ("MS Sans Serif", "Default",
// "Arial", "Tahoma", names not known here) is Sans.
FontFamily familyOf(std::string_view faceName, bool fixedPitch = false);

}  // namespace vclimgui
