// The fonts of the model, rasterised on demand into ImGui's font atlas.
//
// A face name maps to a family (see FontFamilies.h), each in regular and
// bold; a family's files are read the first time it is asked for. A model
// font height follows the classic convention: negative is the em height in
// pixels, so -11 is 8 pt at 96 dpi; positive is the cell height (ascent +
// descent), which is what ImGui's font size means; 0 is the default, -11. A
// negative height is therefore scaled by the family's cell/em ratio (1.117
// for Liberation Sans): -11 gives a 12-px ImGui font, -13 (10 pt) 15 px.
//
// The atlas cannot change inside a frame: a size asked for the first time is
// drawn with the nearest built size for that frame and queued; rebuild()
// between frames adds it.
#pragma once

#include <imgui.h>

#include <compare>
#include <map>
#include <set>
#include <string_view>

#include "vclimgui/FontFamilies.h"
#include "vclimgui/FontFile.h"

namespace vclimgui {

struct FontRequest {
    std::string_view name = {};  // a face name, mapped by familyOf
    int height = 0;
    bool bold = false;
    bool fixedPitch = false;
};

class FontCache {
public:
    static constexpr int defaultHeight = -11;
    static constexpr int maxPixelSize = 256;

    // Reads the sans family and queues its default size in both weights;
    // nothing is built yet. Raises std::runtime_error for a missing file.
    FontCache(ImFontAtlas& atlas, FontFamilies files);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // ImGui pixel size for a model height; std::invalid_argument beyond
    // maxPixelSize.
    int pixelSize(FontFamily family, int height);

    ImFont& font(const FontRequest& request);
    ImFont& font(FontFamily family, int pixelSize, bool bold);
    ImFont& defaultFont() { return font(FontRequest{}); }

    bool rebuildPending() const { return !pending_.empty(); }
    // Adds the queued sizes and rebuilds the atlas; the caller then remakes
    // its texture. Returns false when nothing was queued.
    bool rebuild();

private:
    struct Key {
        FontFamily family;
        bool bold;
        int size;
        auto operator<=>(const Key&) const = default;
    };
    struct Faces {
        FontFile regular;
        FontFile bold;
    };

    // Read on first use; the atlas points into the bytes, which stay put.
    Faces& faces(FontFamily family);

    ImFontAtlas& atlas_;
    FontFamilies files_;
    std::map<FontFamily, Faces> loaded_;
    std::map<Key, ImFont*> built_;
    std::set<Key> pending_;
};

}  // namespace vclimgui
