// Textures of the model's pictures: the images of image lists, image
// controls' pictures and form icons. Each is uploaded when first drawn and
// again when its revision changes, with a white mask beside it that draws
// the greyed, embossed image of a disabled control.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "vclimgui/TextureCache.h"

namespace vclimgui {

struct ImageTextures {
    const Texture* normal = nullptr;  // null: nothing to draw
    const Texture* mask = nullptr;
    explicit operator bool() const { return normal != nullptr; }
};

class ModelImages {
public:
    explicit ModelImages(TextureCache& textures) : textures_(textures) {}

    // Nothing for an index without an image. Raises std::invalid_argument
    // for an image too large for a texture.
    ImageTextures listImage(const TCustomImageList& list, int index);
    // A picture held by `owner` (an image control, a form).
    ImageTextures graphic(const TComponent& owner, const TGraphic& graphic);
    // Drops the textures of a destroyed image list or owner.
    void forget(const TComponent* owner);

private:
    struct Entry {
        std::uint64_t revision = 0;
        std::string key;
        ImageTextures textures;
    };
    using Key = std::pair<const void*, int>;

    ImageTextures fetch(const void* owner, int index, std::uint64_t revision, const TPixmap* pixmap);

    TextureCache& textures_;
    std::map<Key, Entry> entries_;
};

// At 1:1 with its top-left corner at (x, y); disabled: the mask in the
// highlight colour one pixel down-right, under the mask in the shadow colour.
void drawImage(ImDrawList& dl, const ImageTextures& image, int x, int y, bool enabled = true);

}  // namespace vclimgui
