// Sizes of the classic desktop's standard parts, in pixels at 96 dpi.
#pragma once

namespace vclimgui::metrics {

constexpr int scrollBarWidth = 16;
constexpr int scrollThumbMinimum = 8;
constexpr int captionHeight = 18;
constexpr int captionButtonWidth = 16;
constexpr int captionButtonHeight = 14;
constexpr int checkBoxSize = 13;
constexpr int radioSize = 12;
constexpr int messageIconSize = 32;
// Rows moved by one notch of the mouse wheel.
constexpr int wheelRows = 3;

}  // namespace vclimgui::metrics
