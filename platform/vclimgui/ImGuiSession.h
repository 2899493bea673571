// An ImGui context bound to one SDL window and renderer through ImGui's SDL
// and SDL_Renderer backends; ends both with the context.
#pragma once

#include <SDL.h>
#include <imgui.h>

namespace vclimgui {

class ImGuiSession {
public:
    // Raises std::runtime_error if a backend does not start. A software
    // renderer is handed the draw data its own way (SoftwareDrawData.h).
    ImGuiSession(SDL_Window& window, SDL_Renderer& renderer, bool software);
    ~ImGuiSession();
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;

    // Makes this context ImGui's current one.
    void use() const;
    // Remakes the font texture after the atlas changed.
    void reloadFontTexture() const;
    // Backends' and ImGui's new-frame steps.
    void newFrame() const;
    // Renders what ImGui::Render produced.
    void renderDrawData() const;

private:
    void shutdown();

    ImGuiContext* context_;
    SDL_Renderer& renderer_;
    bool software_;
    bool platformStarted_ = false;
    bool rendererStarted_ = false;
};

}  // namespace vclimgui
