// A captured RGBA picture: four bytes a pixel, rows top to bottom.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vclimgui {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Rgba of(ImU32 c) {
        return {static_cast<std::uint8_t>(c >> IM_COL32_R_SHIFT), static_cast<std::uint8_t>(c >> IM_COL32_G_SHIFT),
                static_cast<std::uint8_t>(c >> IM_COL32_B_SHIFT), static_cast<std::uint8_t>(c >> IM_COL32_A_SHIFT)};
    }
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Image {
public:
    // Raises std::invalid_argument for a negative size.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Raises std::out_of_range outside the picture.
    Rgba pixel(int x, int y) const;
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    int stride() const { return width_ * 4; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

// Raises std::runtime_error "cannot write PATH: REASON" if the file cannot be
// written whole; a file that was there stays as it was then (writeFileWhole).
void writePng(const Image& image, const std::filesystem::path& path);

}  // namespace vclimgui
