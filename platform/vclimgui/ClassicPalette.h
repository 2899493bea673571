// The classic light desktop colours, named after the system colours the
// model refers to. Colours are ImGui's packed ImU32.
#pragma once

#include <imgui.h>

#include <cstdint>

namespace vclimgui {

constexpr ImU32 rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return IM_COL32(r, g, b, 255); }

// An opaque colour from the model's 0x00BBGGRR value.
constexpr ImU32 fromBgr(std::uint32_t bbggrr) {
    return rgb(static_cast<std::uint8_t>(bbggrr), static_cast<std::uint8_t>(bbggrr >> 8),
               static_cast<std::uint8_t>(bbggrr >> 16));
}

namespace palette {

constexpr ImU32 buttonFace = rgb(0xD4, 0xD0, 0xC8);
constexpr ImU32 buttonHighlight = rgb(0xFF, 0xFF, 0xFF);
constexpr ImU32 buttonLight = rgb(0xD4, 0xD0, 0xC8);
constexpr ImU32 buttonShadow = rgb(0x80, 0x80, 0x80);
constexpr ImU32 buttonDarkShadow = rgb(0x40, 0x40, 0x40);
constexpr ImU32 windowFrame = rgb(0x00, 0x00, 0x00);
constexpr ImU32 window = rgb(0xFF, 0xFF, 0xFF);
constexpr ImU32 windowText = rgb(0x00, 0x00, 0x00);
constexpr ImU32 grayText = rgb(0x80, 0x80, 0x80);
constexpr ImU32 highlight = rgb(0x0A, 0x24, 0x6A);
constexpr ImU32 highlightText = rgb(0xFF, 0xFF, 0xFF);
constexpr ImU32 activeCaption = rgb(0x0A, 0x24, 0x6A);
constexpr ImU32 activeCaptionGradient = rgb(0xA6, 0xCA, 0xF0);
constexpr ImU32 inactiveCaption = rgb(0x80, 0x80, 0x80);
constexpr ImU32 inactiveCaptionGradient = rgb(0xC0, 0xC0, 0xC0);
constexpr ImU32 captionText = rgb(0xFF, 0xFF, 0xFF);
constexpr ImU32 inactiveCaptionText = rgb(0xD4, 0xD0, 0xC8);
constexpr ImU32 menu = rgb(0xD4, 0xD0, 0xC8);
constexpr ImU32 menuText = rgb(0x00, 0x00, 0x00);
constexpr ImU32 infoBackground = rgb(0xFF, 0xFF, 0xE1);
constexpr ImU32 appWorkspace = rgb(0x80, 0x80, 0x80);
constexpr ImU32 desktop = rgb(0x3A, 0x6E, 0xA5);
// List views draw their grid in the face colour.
constexpr ImU32 gridLine = rgb(0xD4, 0xD0, 0xC8);

}  // namespace palette
}  // namespace vclimgui
