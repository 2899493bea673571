/*
 * Keeps one SDL texture per key and refills it in place while its size stays the same. upload
 * checks the size and the buffer length before touching the map, so a rejected call changes
 * nothing. The map's elements do not move, so a returned reference or pointer holds until its key
 * is erased or the cache is destroyed.
 */
#include "vclimgui/TextureCache.h"

#include <stdexcept>

#include "vclimgui/SdlError.h"

namespace vclimgui {

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

const Texture& TextureCache::upload(std::string_view key, int width, int height, std::span<const std::uint8_t> rgba) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        throw std::invalid_argument("texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is out of range");
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != expected)
        throw std::invalid_argument("texture " + std::string(key) + " needs " + std::to_string(expected) +
                                    " bytes, got " + std::to_string(rgba.size()));

    // The transparent hash lets the view be looked up without building a string.
    auto it = textures_.find(key);
    if (it == textures_.end() || it->second.texture.width != width || it->second.texture.height != height) {
        std::unique_ptr<SDL_Texture, Destroy> created(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!created) throwSdlError("SDL_CreateTexture");
        // Nearest sampling keeps 16 x 16 icons crisp at any size.
        if (SDL_SetTextureScaleMode(created.get(), SDL_ScaleModeNearest) != 0 ||
            SDL_SetTextureBlendMode(created.get(), SDL_BLENDMODE_BLEND) != 0)
            throwSdlError("texture setup");
        // Reached only once creation and setup have succeeded; on a failure before this, the new
        // texture is freed and the old entry remains.
        Entry entry{std::move(created), {}};
        entry.texture = {entry.owner.get(), width, height};
        // Replacing an entry destroys its old texture, so ids taken from it before a change of
        // size must not be drawn afterwards.
        it = textures_.insert_or_assign(std::string(key), std::move(entry)).first;
    }
    if (SDL_UpdateTexture(it->second.owner.get(), nullptr, rgba.data(), width * 4) != 0)
        throwSdlError("SDL_UpdateTexture");
    return it->second.texture;
}

const Texture* TextureCache::find(std::string_view key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : &it->second.texture;
}

void TextureCache::erase(std::string_view key) {
    if (auto it = textures_.find(key); it != textures_.end()) textures_.erase(it);
}

}  // namespace vclimgui
