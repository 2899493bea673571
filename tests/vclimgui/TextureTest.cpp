/*
 * Checks that pictures uploaded as RGBA bytes reach the screen unchanged. Each upload files a
 * texture in the cache under a key, the returned texture is drawn in an offscreen frame, and the
 * image is compared pixel by pixel. The tests also cover reuse of a key with new pixels or a new
 * size, and uploads that must be refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/Texture.h"
#include "vclimgui/TextureCache.h"

namespace vclimgui {
namespace {

using testing::RenderHarness;

// A 16 x 16 icon whose every pixel differs, with a transparent corner.
std::vector<std::uint8_t> icon() {
    // Red encodes the column and green the row, so a shifted, swapped or mirrored pixel is
    // noticed; blue alternates like a chessboard, which smoothing would blur.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The four corner pixels keep their colour and lose only their alpha, so drawing them
            // by mistake would show.
            const bool clear = x < 2 && y < 2;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                     static_cast<std::uint8_t>((x + y) % 2 ? 0xFF : 0x20),
                                     static_cast<std::uint8_t>(clear ? 0 : 0xFF)});
        }
    return rgba;
}

// The expected colour of an opaque icon pixel; not valid for the transparent corner, as alpha is
// fixed at full.
Rgba iconPixel(int x, int y) {
    return {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
            static_cast<std::uint8_t>((x + y) % 2 ? 0xFF : 0x20), 0xFF};
}

class TextureRender : public ::testing::Test {
protected:
    RenderHarness harness;
    TextureCache& textures = harness.desktop().textures();
};

TEST_F(TextureRender, IconIsDrawnCrispAtOneToOne) {
    const Texture& texture = textures.upload("folder", 16, 16, icon());
    // Exact equality at 1:1 rules out sampling between pixels, which would mix neighbours of the
    // chessboard.
    Image image = harness.render([&](ImDrawList& dl) { drawTexture(dl, texture, 21, 13); });
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (x < 2 && y < 2) {
                // Under the transparent corner the harness's own background colour shows through.
                ASSERT_EQ(image.pixel(21 + x, 13 + y), (Rgba{0x12, 0x34, 0x56, 0xFF}))
                    << "transparent " << x << ", " << y;
                continue;
            }
            ASSERT_EQ(image.pixel(21 + x, 13 + y), iconPixel(x, y)) << "at " << x << ", " << y;
        }
}

TEST_F(TextureRender, StretchedIconRepeatsPixelsInsteadOfBlurring) {
    const Texture& texture = textures.upload("folder", 16, 16, icon());
    // The target is 32 x 32, so each source pixel fills a 2 x 2 block: pixel (3, 5) covers 46..47
    // across and 30..31 down.
    Image image = harness.render([&](ImDrawList& dl) { drawTexture(dl, texture, Rect{40, 20, 72, 52}); });
    // Starting at 2 leaves out the transparent corner, for which iconPixel has no answer.
    for (int y = 2; y < 16; ++y)
        for (int x = 2; x < 16; ++x)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(image.pixel(40 + 2 * x + dx, 20 + 2 * y + dy), iconPixel(x, y)) << x << ", " << y;
}

TEST_F(TextureRender, SameKeyReplacesThePixelsOtherKeysStayApart) {
    const Texture& first = textures.upload("picture", 2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
    textures.upload("other", 1, 1, std::vector<std::uint8_t>{0, 0, 255, 255});
    const Texture& again = textures.upload("picture", 2, 1, std::vector<std::uint8_t>{0, 0, 0, 255, 9, 9, 9, 255});
    // The same key and size keep the texture object, so a reference from the first upload stays
    // usable and shows the new pixels.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(textures.find("picture"), &again);
    EXPECT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures.find("missing"), nullptr);
    Image image = harness.render([&](ImDrawList& dl) {
        drawTexture(dl, again, 5, 5);
        drawTexture(dl, *textures.find("other"), 5, 6);
    });
    EXPECT_EQ(image.pixel(6, 5), (Rgba{9, 9, 9, 255}));
    EXPECT_EQ(image.pixel(5, 6), (Rgba{0, 0, 255, 255}));
}

TEST_F(TextureRender, PictureOfOtherSizeIsRemade) {
    textures.upload("picture", 16, 16, icon());
    std::vector<std::uint8_t> wide;
    for (int i = 0; i < 150 * 76; ++i) wide.insert(wide.end(), {0x80, 0x40, 0x20, 0xFF});
    const Texture& picture = textures.upload("picture", 150, 76, wide);
    EXPECT_EQ(picture.width, 150);
    EXPECT_EQ(picture.height, 76);
    Image image = harness.render([&](ImDrawList& dl) { drawTexture(dl, picture, 0, 0); });
    EXPECT_EQ(image.pixel(0, 0), (Rgba{0x80, 0x40, 0x20, 0xFF}));
    EXPECT_EQ(image.pixel(149, 75), (Rgba{0x80, 0x40, 0x20, 0xFF}));
    // The first pixel beyond the 150 x 76 picture is still background, so the new size is the one
    // drawn.
    EXPECT_EQ(image.pixel(150, 76), (Rgba{0x12, 0x34, 0x56, 0xFF}));
}

TEST_F(TextureRender, RejectsBuffersThatDoNotMatchTheSize) {
    // One byte short of the 1024 that 16 x 16 pixels of four bytes need.
    EXPECT_THROW(textures.upload("bad", 16, 16, std::vector<std::uint8_t>(16 * 16 * 4 - 1)), std::invalid_argument);
    EXPECT_THROW(textures.upload("bad", 0, 16, {}), std::invalid_argument);
    // The product -4 * -4 * 4 is 64 and matches the buffer, so the sign has to be checked on its
    // own.
    EXPECT_THROW(textures.upload("bad", -4, -4, std::vector<std::uint8_t>(64)), std::invalid_argument);
    EXPECT_THROW(textures.upload("bad", 1 << 20, 1, {}), std::invalid_argument);
    // A refused upload must not leave an entry behind.
    EXPECT_EQ(textures.find("bad"), nullptr);
}

}  // namespace
}  // namespace vclimgui
