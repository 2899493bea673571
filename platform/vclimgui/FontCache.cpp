#include "vclimgui/FontCache.h"

#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace vclimgui {

namespace {

// The Windows-1252 repertoire, which is what the model's strings can hold.
constexpr ImWchar ansiRanges[] = {
    0x0020, 0x00FF, 0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x0178, 0x017D, 0x017E, 0x0192, 0x0192,
    0x02C6, 0x02C6, 0x02DC, 0x02DC, 0x2013, 0x2014, 0x2018, 0x201A, 0x201C, 0x201E, 0x2020, 0x2022,
    0x2026, 0x2026, 0x2030, 0x2030, 0x2039, 0x203A, 0x20AC, 0x20AC, 0x2122, 0x2122, 0,
};

}  // namespace

FontCache::FontCache(ImFontAtlas& atlas, FontFamilies files) : atlas_(atlas), files_(std::move(files)) {
    // FreeType runs the faces' own hints in their strong mode, which snaps
    // stems to whole pixels across as well as up: small classic text stays
    // sharp, where the lighter default leaves upright strokes grey.
    atlas_.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas_.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_MonoHinting;
    const int size = pixelSize(FontFamily::Sans, defaultHeight);
    pending_ = {{FontFamily::Sans, false, size}, {FontFamily::Sans, true, size}};
}

FontCache::~FontCache() {
    // The atlas outlives us but must not keep pointers into our font bytes.
    atlas_.ClearInputData();
}

FontCache::Faces& FontCache::faces(FontFamily family) {
    if (auto it = loaded_.find(family); it != loaded_.end()) return it->second;
    const FontFiles& files = files_.of(family);
    return loaded_.emplace(family, Faces{FontFile::load(files.regular), FontFile::load(files.bold)}).first->second;
}

int FontCache::pixelSize(FontFamily family, int height) {
    if (height == 0) height = defaultHeight;
    // Both weights take the regular face's ratio, so that bold text keeps the line height.
    const double cellPerEm = faces(family).regular.cellPerEm;
    const double size = height < 0 ? std::round(-static_cast<double>(height) * cellPerEm) : height;
    if (size > maxPixelSize)
        throw std::invalid_argument("font height " + std::to_string(height) + " is beyond the largest size, " +
                                    std::to_string(maxPixelSize) + " px");
    return std::max(1, static_cast<int>(size));
}

ImFont& FontCache::font(const FontRequest& request) {
    const FontFamily family = familyOf(request.name, request.fixedPitch);
    return font(family, pixelSize(family, request.height), request.bold);
}

ImFont& FontCache::font(FontFamily family, int size, bool bold) {
    if (size < 1 || size > maxPixelSize)
        throw std::invalid_argument("font pixel size " + std::to_string(size) + " is out of range");
    const Key key{family, bold, size};
    if (auto it = built_.find(key); it != built_.end()) return *it->second;
    pending_.insert(key);

    // Until the next rebuild: the built size nearest to the one asked for,
    // preferring the same family, then the same weight.
    ImFont* nearest = nullptr;
    int bestScore = INT32_MAX;
    for (const auto& [builtKey, builtFont] : built_) {
        const int score = std::abs(builtKey.size - size) + (builtKey.bold == bold ? 0 : 1000) +
                          (builtKey.family == family ? 0 : 2000);
        if (score < bestScore) {
            bestScore = score;
            nearest = builtFont;
        }
    }
    if (!nearest) throw std::logic_error("no font is built yet: rebuild the font atlas before the first frame");
    return *nearest;
}

bool FontCache::rebuild() {
    if (pending_.empty()) return false;
    for (const Key& key : pending_) {
        Faces& family = faces(key.family);
        FontFile& file = key.bold ? family.bold : family.regular;
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        // One sample per pixel and whole-pixel advances: classic text is
        // laid out on the pixel grid.
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        ImFont* font = atlas_.AddFontFromMemoryTTF(file.bytes.data(), static_cast<int>(file.bytes.size()),
                                                   static_cast<float>(key.size), &config, ansiRanges);
        if (!font) throw std::runtime_error("the font atlas refused a font");
        built_[key] = font;
    }
    pending_.clear();
    if (!atlas_.Build()) throw std::runtime_error("the font atlas could not be built");
    return true;
}

}  // namespace vclimgui
