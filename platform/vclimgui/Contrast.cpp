/*
 * Measures how far apart two colours are in brightness and mixes colours with white, channel by
 * channel.
 */
#include "vclimgui/Contrast.h"

#include <algorithm>
#include <cmath>

#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Image.h"

namespace vclimgui {

namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ImU32 color) {
    const Rgba c = Rgba::of(color);
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

std::uint8_t toward(std::uint8_t channel, std::uint8_t target, double amount) {
    return static_cast<std::uint8_t>(std::lround(channel + (target - channel) * amount));
}

}  // namespace

// Argument order does not matter. The 0.05 keeps black from dividing by zero: black and white give
// 1.05 / 0.05 = 21.
double contrastRatio(ImU32 a, ImU32 b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ImU32 lighten(ImU32 color, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    const Rgba c = Rgba::of(color);
    // Channel 100 with amount 0.5 gives 177.5, rounded to 178.
    return rgb(toward(c.r, 255, amount), toward(c.g, 255, amount), toward(c.b, 255, amount));
}

}  // namespace vclimgui
