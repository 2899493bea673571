#include <gtest/gtest.h>

#include <string>

#include "vclimgui/SizingCursors.h"

namespace vclimgui {
namespace {

// '#' black, '.' white, ' ' clear: the picture, for a failure to show.
std::string drawn(const Image& image) {
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba p = image.pixel(x, y);
            text += p.a == 0 ? ' ' : p.r == 0 ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

char at(const Image& image, int x, int y) {
    const Rgba p = image.pixel(x, y);
    return p.a == 0 ? ' ' : p.r == 0 ? '#' : '.';
}

// A double arrow along its diagonal, the same from either end, black with
// a white edge wherever it meets the clear; the rising one is its mirror.
TEST(SizingCursors, TheDiagonalArrowsPointIntoBothCornersOfTheirDiagonal) {
    const Image falling = diagonalArrow(true);
    const Image rising = diagonalArrow(false);
    ASSERT_EQ(falling.width(), 17);
    ASSERT_EQ(falling.height(), 17);
    const int last = 16;
    SCOPED_TRACE("\n" + drawn(falling));
    for (auto [x, y] : {std::pair{1, 1}, {last - 1, last - 1}, {8, 8}, {5, 1}, {1, 5}})
        EXPECT_EQ(at(falling, x, y), '#');
    EXPECT_EQ(at(falling, 0, 0), '.') << "edged in white all round";
    EXPECT_EQ(at(falling, last, 0), ' ');
    EXPECT_EQ(at(falling, 0, last), ' ');
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            EXPECT_EQ(at(falling, x, y), at(falling, y, x)) << x << ", " << y;
            EXPECT_EQ(at(falling, x, y), at(falling, last - x, last - y)) << x << ", " << y;
            EXPECT_EQ(at(rising, x, y), at(falling, last - x, y)) << x << ", " << y;
            if (at(falling, x, y) != '#') continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx <= last && ny <= last) EXPECT_NE(at(falling, nx, ny), ' ');
                }
        }
}

}  // namespace
}  // namespace vclimgui
