/*
 * Draws ImGui's draw data through an SDL renderer, replacing opaque upright rectangles of one
 * colour with plain fills and sending the rest as triangles. renderSoftwareDrawData sets the clip
 * for each command and passes it to Drawing::command, which looks for rectangles with opaqueFill
 * and draws the waiting triangles before each fill, so things overlap in the order ImGui gave. A
 * frame with a user callback goes whole to ImGui's own backend. Otherwise the viewport, clip and
 * blend mode found at the start are put back at the end.
 */
#include "vclimgui/SoftwareDrawData.h"

#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vclimgui {

namespace {

bool whole(float v) { return v == std::floor(v); }

// Indices b, b+1, b+2, b, b+2, b+3 over corners top-left, top-right,
// bottom-right, bottom-left, as ImDrawList's rectangles are made; filled
// with the white pixel in one opaque colour, on whole pixels.
bool opaqueFill(const ImDrawVert* vtx, const ImDrawIdx* idx, ImTextureID texture, ImTextureID atlas, ImVec2 whitePixel,
                SDL_Rect& rect, SDL_Color& color) {
    // Reads six indices, so the caller must make sure that many remain.
    const ImDrawIdx b = idx[0];
    if (texture != atlas || idx[1] != b + 1 || idx[2] != b + 2 || idx[3] != b || idx[4] != b + 2 || idx[5] != b + 3)
        return false;
    const ImDrawVert* v = vtx + b;
    // Any other texture point, or a corner of another colour, means glyphs, images or a gradient,
    // which one fill cannot show.
    for (int i = 0; i < 4; ++i)
        if (v[i].uv.x != whitePixel.x || v[i].uv.y != whitePixel.y || v[i].col != v[0].col) return false;
    // A translucent colour needs blending, and the fills are made with blending off.
    if ((v[0].col >> IM_COL32_A_SHIFT & 0xFF) != 0xFF) return false;
    const ImVec2 tl = v[0].pos, br = v[2].pos;
    // Corners 0 and 2 span the rectangle; 1 and 3 must complete it, which rules out slanted
    // shapes.
    if (v[1].pos.x != br.x || v[1].pos.y != tl.y || v[3].pos.x != tl.x || v[3].pos.y != br.y) return false;
    // A fractional edge would be cut off by the casts to int below, and an empty or flipped
    // rectangle is left to the triangle path.
    if (!whole(tl.x) || !whole(tl.y) || !whole(br.x) || !whole(br.y) || br.x <= tl.x || br.y <= tl.y) return false;
    rect = {static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(br.x - tl.x),
            static_cast<int>(br.y - tl.y)};
    color = {static_cast<Uint8>(v[0].col >> IM_COL32_R_SHIFT), static_cast<Uint8>(v[0].col >> IM_COL32_G_SHIFT),
             static_cast<Uint8>(v[0].col >> IM_COL32_B_SHIFT), 0xFF};
    return true;
}

// One frame's commands, drawn with a buffer of indices kept between them.
class Drawing {
public:
    Drawing(SDL_Renderer& renderer, ImTextureID atlas, ImVec2 whitePixel)
        : renderer_(renderer), atlas_(atlas), whitePixel_(whitePixel) {}

    void command(const ImDrawList& list, const ImDrawCmd& cmd) {
        const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
        const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
        unsigned pending = 0;  // the first index not drawn yet
        SDL_Rect rect;
        SDL_Color color;
        for (unsigned i = 0; i + 6 <= cmd.ElemCount;) {
            if (!opaqueFill(vtx, idx + i, cmd.GetTexID(), atlas_, whitePixel_, rect, color)) {
                // Moves on by one triangle, not two, since a rectangle may follow an odd number of
                // them. With a triangle and then a rectangle, i = 0 fails and i = 3 matches:
                // indices 0 to 3 go out as geometry, 3 to 9 as a fill, and pending becomes 9.
                i += 3;
                continue;
            }
            // What came before the rectangle must be drawn first, or it would cover the fill.
            geometry(list, cmd, pending, i);
            SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(&renderer_, &rect);
            pending = i += 6;
        }
        // Draws what follows the last fill, or the whole command if no rectangle was found.
        geometry(list, cmd, pending, cmd.ElemCount);
    }

private:
    // A command's triangles from index `first` to `last`, as ImGui's
    // backend draws them, but with only the vertices they use: SDL reads
    // every vertex it is given, and a command is drawn in many such pieces.
    void geometry(const ImDrawList& list, const ImDrawCmd& cmd, unsigned first, unsigned last) {
        // Two fills in a row leave nothing between them, and the minimum and maximum of an empty
        // range could not be read.
        if (first == last) return;
        const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
        const auto [low, high] = std::minmax_element(idx + first, idx + last);
        indices_.assign(idx + first, idx + last);
        // Counts the indices from the lowest vertex used: 40, 41 and 43 become 0, 1 and 3, with
        // four vertices passed from number 40 on.
        for (int& i : indices_) i -= *low;
        const auto* base = reinterpret_cast<const char*>(list.VtxBuffer.Data + cmd.VtxOffset + *low);
        SDL_RenderGeometryRaw(&renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                              reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                              reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                              reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                              *high - *low + 1, indices_.data(), static_cast<int>(indices_.size()), sizeof(int));
    }

    SDL_Renderer& renderer_;
    ImTextureID atlas_;
    ImVec2 whitePixel_;
    // A member so that its storage is reused from piece to piece.
    std::vector<int> indices_;
};

}  // namespace

void renderSoftwareDrawData(SDL_Renderer& renderer, const ImDrawData& data, ImTextureID atlas, ImVec2 whitePixel) {
    // Checked before any state is set or anything drawn, so a frame handed to the backend is not
    // drawn twice.
    for (int n = 0; n < data.CmdListsCount; ++n)
        for (const ImDrawCmd& cmd : data.CmdLists[n]->CmdBuffer)
            if (cmd.UserCallback) return ImGui_ImplSDLRenderer_RenderDrawData(const_cast<ImDrawData*>(&data));
    const int width = static_cast<int>(data.DisplaySize.x), height = static_cast<int>(data.DisplaySize.y);
    if (width <= 0 || height <= 0) return;
    SDL_Rect oldViewport, oldClip;
    SDL_BlendMode oldBlend;
    // Kept apart from the rectangle, because clipping that is off can be restored only by passing
    // null.
    const bool clipped = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    SDL_RenderGetViewport(&renderer, &oldViewport);
    SDL_RenderGetClipRect(&renderer, &oldClip);
    SDL_GetRenderDrawBlendMode(&renderer, &oldBlend);
    // Null means the whole target, so positions count from its top left corner.
    SDL_RenderSetViewport(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);  // the fills are opaque
    Drawing drawing(renderer, atlas, whitePixel);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // The clip rectangle as ImGui's backend makes it.
            const float left = std::max(cmd.ClipRect.x - data.DisplayPos.x, 0.0f);
            const float top = std::max(cmd.ClipRect.y - data.DisplayPos.y, 0.0f);
            const float right = std::min(cmd.ClipRect.z - data.DisplayPos.x, static_cast<float>(width));
            const float bottom = std::min(cmd.ClipRect.w - data.DisplayPos.y, static_cast<float>(height));
            // Nothing of the command would show: a clip from 900 to 1000 on a display 800 wide
            // gives left 900 and right 800.
            if (right <= left || bottom <= top) continue;
            const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                static_cast<int>(bottom - top)};
            SDL_RenderSetClipRect(&renderer, &clip);
            drawing.command(list, cmd);
        }
    }
    SDL_RenderSetViewport(&renderer, &oldViewport);
    // Follows the viewport because SDL measures the clip rectangle from the viewport's corner.
    SDL_RenderSetClipRect(&renderer, clipped ? &oldClip : nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, oldBlend);
}

}  // namespace vclimgui
