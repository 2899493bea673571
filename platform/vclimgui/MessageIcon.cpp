/*
 * Draws the message icons as vector shapes that stay within a 32 by 32 square from the given
 * corner. Each is built from back to front, as later shapes cover earlier ones: a shadow, the body
 * with its rim, then the symbol. Information and confirmation share the speech bubble and differ
 * in the symbol on it.
 */
#include "vclimgui/MessageIcon.h"

#include <numbers>

#include "vclimgui/ClassicPalette.h"

namespace vclimgui {

namespace {

// An alpha of 64 out of 255 lets about three quarters of the background through.
constexpr ImU32 shadow = IM_COL32(0, 0, 0, 64);
constexpr ImU32 errorRed = rgb(0xE0, 0x10, 0x10);
constexpr ImU32 errorRim = rgb(0x80, 0x00, 0x00);
constexpr ImU32 warningYellow = rgb(0xFF, 0xE8, 0x00);
constexpr ImU32 bubbleRim = rgb(0x40, 0x40, 0x40);
constexpr ImU32 symbolBlue = rgb(0x00, 0x00, 0xE0);

ImVec2 at(ImVec2 origin, float x, float y) { return {origin.x + x, origin.y + y}; }

void drawError(ImDrawList& dl, ImVec2 o) {
    // The shadow is the same disc moved two pixels right and down; its far edge, 17.5 + 14 = 31.5,
    // just fits the square.
    dl.AddCircleFilled(at(o, 17.5f, 17.5f), 14.0f, shadow, 40);
    dl.AddCircleFilled(at(o, 15.5f, 15.5f), 14.0f, errorRed, 40);
    dl.AddCircle(at(o, 15.5f, 15.5f), 14.0f, errorRim, 40, 1.0f);
    dl.AddLine(at(o, 10.0f, 10.0f), at(o, 21.0f, 21.0f), palette::buttonHighlight, 3.5f);
    dl.AddLine(at(o, 21.0f, 10.0f), at(o, 10.0f, 21.0f), palette::buttonHighlight, 3.5f);
}

void drawWarning(ImDrawList& dl, ImVec2 o) {
    dl.AddTriangleFilled(at(o, 17.5f, 3.5f), at(o, 31.5f, 30.5f), at(o, 3.5f, 30.5f), shadow);
    dl.AddTriangleFilled(at(o, 15.5f, 1.5f), at(o, 29.5f, 28.5f), at(o, 1.5f, 28.5f), warningYellow);
    dl.AddTriangle(at(o, 15.5f, 1.5f), at(o, 29.5f, 28.5f), at(o, 1.5f, 28.5f), palette::windowText, 1.0f);
    dl.AddRectFilled(at(o, 14.0f, 9.0f), at(o, 18.0f, 20.0f), palette::windowText);
    dl.AddRectFilled(at(o, 14.0f, 22.0f), at(o, 18.0f, 26.0f), palette::windowText);
}

// A white speech bubble, the ground of the information and question icons.
void drawBubble(ImDrawList& dl, ImVec2 o) {
    dl.AddCircleFilled(at(o, 17.5f, 16.5f), 13.5f, shadow, 40);
    // The tail and its two outer edges come before the disc, which then covers the side where they
    // join.
    dl.AddTriangleFilled(at(o, 7.0f, 22.0f), at(o, 14.0f, 26.0f), at(o, 4.0f, 31.0f), palette::window);
    dl.AddLine(at(o, 7.5f, 23.5f), at(o, 4.0f, 31.0f), bubbleRim, 1.0f);
    dl.AddLine(at(o, 4.0f, 31.0f), at(o, 13.5f, 26.5f), bubbleRim, 1.0f);
    dl.AddCircleFilled(at(o, 15.5f, 14.5f), 13.5f, palette::window, 40);
    // Runs from 2.30 back to about -3.53 radians, nearly a full turn. The 0.45 radians left out
    // lie at the lower left, as y grows downwards, and leave the rim open where the tail joins.
    dl.PathArcTo(at(o, 15.5f, 14.5f), 13.5f, 2.30f, 2.30f - 2.0f * std::numbers::pi_v<float> + 0.45f, 40);
    dl.PathStroke(bubbleRim, 0, 1.0f);
}

void drawInformation(ImDrawList& dl, ImVec2 o) {
    drawBubble(dl, o);
    // The dot, stem, foot and upper left serif of an "i"; the overlapping rectangles merge because
    // they share one opaque colour.
    dl.AddCircleFilled(at(o, 16.0f, 7.5f), 2.3f, symbolBlue, 16);
    dl.AddRectFilled(at(o, 14.0f, 12.0f), at(o, 18.0f, 22.0f), symbolBlue);
    dl.AddRectFilled(at(o, 12.0f, 21.0f), at(o, 20.0f, 23.0f), symbolBlue);
    dl.AddRectFilled(at(o, 12.0f, 12.0f), at(o, 14.0f, 14.0f), symbolBlue);
}

void drawConfirmation(ImDrawList& dl, ImVec2 o) {
    drawBubble(dl, o);
    constexpr float pi = std::numbers::pi_v<float>;
    // The hook of the question mark goes from 189 degrees over the top and the right side to 441,
    // just short of the bottom, and the line then leads down into the stem.
    dl.PathArcTo(at(o, 16.0f, 10.5f), 4.5f, pi * 1.05f, pi * 2.45f, 20);
    dl.PathLineTo(at(o, 16.0f, 18.0f));
    dl.PathStroke(symbolBlue, 0, 3.0f);
    dl.AddRectFilled(at(o, 14.5f, 17.5f), at(o, 17.5f, 19.5f), symbolBlue);
    dl.AddRectFilled(at(o, 14.5f, 21.5f), at(o, 17.5f, 24.5f), symbolBlue);
}

}  // namespace

void drawMessageIcon(ImDrawList& dl, int x, int y, MessageIconKind kind) {
    const ImVec2 origin(static_cast<float>(x), static_cast<float>(y));
    // A value outside the four kinds draws nothing.
    switch (kind) {
    case MessageIconKind::Error: drawError(dl, origin); return;
    case MessageIconKind::Warning: drawWarning(dl, origin); return;
    case MessageIconKind::Information: drawInformation(dl, origin); return;
    case MessageIconKind::Confirmation: drawConfirmation(dl, origin); return;
    }
}

}  // namespace vclimgui
