/*
 * Reads a whole font file into memory and has FreeType measure its cell-to-em ratio from those
 * same bytes; the FreeType objects last only as long as the measurement.
 */
#include "vclimgui/FontFile.h"

#include <ft2build.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include FT_FREETYPE_H

namespace vclimgui {

namespace {

double measureCellPerEm(const std::vector<unsigned char>& bytes, const std::filesystem::path& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start");
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryGuard(library, &FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        throw std::runtime_error("not a font file: " + path.string());
    // Declared after the library guard so that the face is released first; FT_Done_FreeType also
    // destroys open faces, which would leave this pointer dangling.
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> faceGuard(face, &FT_Done_Face);
    if (face->units_per_EM == 0 || face->ascender - face->descender <= 0)
        throw std::runtime_error("font has no vertical metrics: " + path.string());
    // The descender is negative below the baseline, so subtracting it adds its depth: 1854 and
    // -434 on a 2048-unit em give 2288 / 2048, about 1.117.
    return static_cast<double>(face->ascender - face->descender) / face->units_per_EM;
}

}  // namespace

FontFile FontFile::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open font file " + path.string());
    FontFile file;
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read font file " + path.string());
    file.cellPerEm = measureCellPerEm(file.bytes, path);
    return file;
}

}  // namespace vclimgui
