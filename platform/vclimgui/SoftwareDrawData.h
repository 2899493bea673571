// ImGui's draw data on SDL's software renderer. ImGui fills every
// rectangle with a quad of the font atlas's white pixel, which SDL's
// software renderer draws as a scaled, blended blit of that pixel: a window
// of classic controls filled that way took most of a frame. Here each
// opaque quad of one colour on whole pixels becomes a rectangle fill, the
// same pixels; every other triangle goes to SDL as ImGui's backend would
// send it, in the same order.
#pragma once

#include <SDL.h>
#include <imgui.h>

namespace vclimgui {

// The atlas texture and its white pixel tell fills from glyphs.
void renderSoftwareDrawData(SDL_Renderer& renderer, const ImDrawData& data, ImTextureID atlas, ImVec2 whitePixel);

}  // namespace vclimgui
