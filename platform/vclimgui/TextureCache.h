// Textures made from the model's 32-bit RGBA pixel buffers (image-list icons,
// pictures), kept under a key the caller chooses and destroyed with the cache.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "vclimgui/Texture.h"

namespace vclimgui {

class TextureCache {
public:
    static constexpr int maxSide = 4096;

    explicit TextureCache(SDL_Renderer& renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Makes (or remakes) the texture for key from width * height pixels, four
    // bytes each in R, G, B, A order, rows top to bottom. Raises
    // std::invalid_argument for a size out of range or a buffer of the wrong
    // length, std::runtime_error if the renderer refuses.
    const Texture& upload(std::string_view key, int width, int height, std::span<const std::uint8_t> rgba);
    // The texture for key, or nullptr if none was uploaded.
    const Texture* find(std::string_view key) const;
    // Destroys the texture for key, if there is one.
    void erase(std::string_view key);
    std::size_t size() const { return textures_.size(); }

private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, Destroy> owner;
        Texture texture;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    SDL_Renderer& renderer_;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> textures_;
};

}  // namespace vclimgui
