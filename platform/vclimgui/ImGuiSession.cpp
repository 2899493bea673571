#include "vclimgui/ImGuiSession.h"

#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <stdexcept>

#include "vclimgui/ClassicStyle.h"
#include "vclimgui/SoftwareDrawData.h"

namespace vclimgui {

ImGuiSession::ImGuiSession(SDL_Window& window, SDL_Renderer& renderer, bool software)
    : context_(ImGui::CreateContext()), renderer_(renderer), software_(software) {
    use();
    ImGuiIO& io = ImGui::GetIO();
    // Layout belongs to the model: nothing is saved between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The renderer shows the model's cursors; the backend would set its own every frame.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    applyClassicStyle(ImGui::GetStyle());
    platformStarted_ = ImGui_ImplSDL2_InitForSDLRenderer(&window);
    rendererStarted_ = platformStarted_ && ImGui_ImplSDLRenderer_Init(&renderer);
    if (!rendererStarted_) {
        shutdown();
        throw std::runtime_error("the ImGui SDL backends did not start");
    }
}

ImGuiSession::~ImGuiSession() { shutdown(); }

void ImGuiSession::shutdown() {
    if (!context_) return;
    use();
    if (rendererStarted_) ImGui_ImplSDLRenderer_Shutdown();
    if (platformStarted_) ImGui_ImplSDL2_Shutdown();
    rendererStarted_ = platformStarted_ = false;
    ImGui::DestroyContext(context_);
    context_ = nullptr;
}

void ImGuiSession::use() const { ImGui::SetCurrentContext(context_); }

void ImGuiSession::reloadFontTexture() const {
    use();
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    if (!ImGui_ImplSDLRenderer_CreateFontsTexture()) throw std::runtime_error("the font texture could not be made");
    // Glyphs and the dither tile are drawn 1:1; nearest keeps them exact
    // whatever scale-quality hint the process set.
    SDL_SetTextureScaleMode(static_cast<SDL_Texture*>(ImGui::GetIO().Fonts->TexID), SDL_ScaleModeNearest);
}

void ImGuiSession::newFrame() const {
    use();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiSession::renderDrawData() const {
    use();
    if (!software_) return ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    renderSoftwareDrawData(renderer_, *ImGui::GetDrawData(), atlas.TexID, atlas.TexUvWhitePixel);
}

}  // namespace vclimgui
