// A TrueType file held in memory for the font atlas, with the one metric the
// size mapping needs.
#pragma once

#include <filesystem>
#include <vector>

namespace vclimgui {

struct FontFile {
    std::vector<unsigned char> bytes;
    // (ascender - descender) / em: ImGui sizes a font by this cell height,
    // the model by its em height.
    double cellPerEm = 1.0;

    // Raises std::runtime_error for a missing or unreadable font.
    static FontFile load(const std::filesystem::path& path);
};

}  // namespace vclimgui
