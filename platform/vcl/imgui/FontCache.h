// The fonts of the model, rasterised on demand into ImGui's font atlas.
//
// Every face name maps to DejaVu Sans (regular or bold). A model font height
// follows the classic convention: negative is the em height in pixels, so
// -11 is 8 pt at 96 dpi; positive is the cell height (ascent + descent), which
// is what ImGui's font size means; 0 is the default, -11. A negative height is
// therefore scaled by the face's cell/em ratio (1.164 for DejaVu Sans): -11
// gives a 13-px ImGui font, -13 (10 pt) gives 15 px.
//
// The atlas cannot change inside a frame: a size asked for the first time is
// drawn with the nearest built size for that frame and queued; rebuild()
// between frames adds it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include <imgui.h>

#include "FontFile.h"

namespace vclimgui {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

inline const FontFiles dejaVuSans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

struct FontRequest {
    std::string_view name = {};  // any name: there is one family
    int height = 0;
    bool bold = false;
};

class FontCache {
public:
    static constexpr int defaultHeight = -11;
    static constexpr int maxPixelSize = 256;

    // Queues the default size in both weights; nothing is built yet.
    FontCache(ImFontAtlas& atlas, const FontFiles& files);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // ImGui pixel size for a model height; std::invalid_argument beyond
    // maxPixelSize.
    int pixelSize(int height) const;

    ImFont& font(const FontRequest& request);
    ImFont& font(int pixelSize, bool bold);
    ImFont& defaultFont() { return font(FontRequest{}); }

    bool rebuildPending() const { return !pending_.empty(); }
    // Adds the queued sizes and rebuilds the atlas; the caller then remakes
    // its texture. Returns false when nothing was queued.
    bool rebuild();

private:
    using Key = std::pair<bool, int>;  // bold, pixel size

    ImFontAtlas& atlas_;
    FontFile regular_;
    FontFile bold_;
    std::map<Key, ImFont*> built_;
    std::set<Key> pending_;
};

}  // namespace vclimgui
