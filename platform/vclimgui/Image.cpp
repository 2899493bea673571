/*
 * Holds pixels in one tightly packed buffer and encodes them as PNG. writePng builds the whole PNG
 * in memory before it hands the bytes to writeFileWhole, so a failed encoding leaves the file
 * untouched.
 */
#include "vclimgui/Image.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <string>

#include "vclimgui/WholeFile.h"

namespace vclimgui {

Image::Image(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("image size " + std::to_string(width) + " x " + std::to_string(height));
    // Widened before multiplying: 30000 x 30000 x 4 would overflow a 32-bit int.
    bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

Rgba Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the image");
    // Rows follow each other without padding: in an image 10 wide, pixel (3, 2) starts at byte (2
    // * 10 + 3) * 4 = 92.
    const std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void writePng(const Image& image, const std::filesystem::path& path) {
    if (image.width() == 0 || image.height() == 0) throw std::runtime_error("cannot write an empty image");
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, image.width(), image.height(), 4, image.data(), image.stride()))
        throw std::runtime_error("cannot encode " + path.string() + " as a PNG");
    writeFileWhole(path, png);
}

}  // namespace vclimgui
