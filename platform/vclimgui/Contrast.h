// How well one colour reads on another, and light tints: for text whose
// colour a custom-draw handler chose, over a background the renderer picks.
#pragma once

#include <imgui.h>

namespace vclimgui {

// The contrast ratio of two opaque colours by their relative luminance, from
// 1 (the same) to 21 (black on white).
double contrastRatio(ImU32 a, ImU32 b);
// Ordinary text reads well from this ratio on.
constexpr double readableContrast = 4.5;

// The colour mixed with white, `amount` of the way (0: itself, 1: white).
ImU32 lighten(ImU32 color, double amount);

}  // namespace vclimgui
