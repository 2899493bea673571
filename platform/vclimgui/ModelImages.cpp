/*
 * Keeps a pair of textures for each owner and index, and uploads a picture again only when its
 * revision differs from the stored one. Both kinds of picture go through fetch, which also drops
 * the textures of a picture that has become empty. Entries are keyed by the owner's address, so
 * forget must run when an owner is destroyed: a new object at that address with the same revision
 * would be given the old picture.
 */
#include "vclimgui/ModelImages.h"

#include <vector>

#include "vclimgui/ClassicPalette.h"

namespace vclimgui {

namespace {

// RGBA bytes of the pixels, and of the mask: white wherever a pixel shows.
std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> rgbaAndMask(const TPixmap& pixmap) {
    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> mask;
    const std::vector<std::uint32_t> argb = pixmap.ToARGB();
    rgba.reserve(argb.size() * 4);
    mask.reserve(argb.size() * 4);
    for (std::uint32_t p : argb) {
        // Alpha is the top byte of the word: 0x80FF0000 becomes FF 00 00 80 in rgba and FF FF FF
        // 80 in the mask.
        const auto a = static_cast<std::uint8_t>(p >> 24);
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                 static_cast<std::uint8_t>(p), a});
        mask.insert(mask.end(), {0xFF, 0xFF, 0xFF, a});
    }
    return {std::move(rgba), std::move(mask)};
}

}  // namespace

ImageTextures ModelImages::fetch(const void* owner, int index, std::uint64_t revision, const TPixmap* pixmap) {
    const Key key{owner, index};
    auto found = entries_.find(key);
    if (!pixmap || pixmap->Width <= 0 || pixmap->Height <= 0) {
        if (found != entries_.end()) {
            textures_.erase(found->second.key);
            textures_.erase(found->second.key + ":mask");
            entries_.erase(found);
        }
        return {};
    }
    if (found != entries_.end() && found->second.revision == revision) return found->second.textures;

    Entry entry;
    entry.revision = revision;
    entry.key = "model:" + std::to_string(reinterpret_cast<std::uintptr_t>(owner)) + ":" + std::to_string(index);
    const auto [rgba, mask] = rgbaAndMask(*pixmap);
    entry.textures.normal = &textures_.upload(entry.key, pixmap->Width, pixmap->Height, rgba);
    entry.textures.mask = &textures_.upload(entry.key + ":mask", pixmap->Width, pixmap->Height, mask);
    // Stored only once both uploads have succeeded; if one throws, no entry carries this revision
    // and the next draw tries again.
    return (entries_[key] = std::move(entry)).textures;
}

ImageTextures ModelImages::listImage(const TCustomImageList& list, int index) {
    return fetch(&list, index, list.Revision(), list.GetImage(index));
}

ImageTextures ModelImages::graphic(const TComponent& owner, const TGraphic& graphic) {
    // Index -1 keeps a component's own picture apart from list images, which count from 0.
    return fetch(&owner, -1, graphic.Revision(), &graphic.Pixmap());
}

void ModelImages::forget(const TComponent* owner) {
    // Keys sort by owner and then by index, so the owner's entries are neighbours and the smallest
    // index starts before them all, -1 included.
    for (auto it = entries_.lower_bound({owner, INT32_MIN}); it != entries_.end() && it->first.first == owner;) {
        textures_.erase(it->second.key);
        textures_.erase(it->second.key + ":mask");
        it = entries_.erase(it);
    }
}

void drawImage(ImDrawList& dl, const ImageTextures& image, int x, int y, bool enabled) {
    if (!image) return;
    if (enabled) return drawTexture(dl, *image.normal, x, y);
    drawTexture(dl, *image.mask, x + 1, y + 1, palette::buttonHighlight);
    drawTexture(dl, *image.mask, x, y, palette::buttonShadow);
}

}  // namespace vclimgui
