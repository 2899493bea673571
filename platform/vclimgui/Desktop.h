// The one SDL window the model's forms are drawn on, with its renderer,
// ImGui context, fonts and textures, and the frame loop:
//
//     Desktop desktop;
//     for (;;) {
//         InputReport input = desktop.waitInput(std::chrono::milliseconds(500));
//         if (input.quitRequested || input.closeRequested) break;
//         desktop.beginFrame();
//         ... draw on desktop.canvas() ...
//         desktop.endFrame();
//     }
//
// waitInput blocks in SDL until an event or the timeout, so an idle desktop
// costs no CPU. Quit and close are reported, never acted on.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Dither.h"
#include "vclimgui/FontCache.h"
#include "vclimgui/ImGuiSession.h"
#include "vclimgui/Image.h"
#include "vclimgui/Rect.h"
#include "vclimgui/SurfacePresenter.h"
#include "vclimgui/TextureCache.h"
#include "vclimgui/XErrorReport.h"

namespace vclimgui {

struct DesktopOptions {
    std::string title = "Quorvane";
    int width = 1280;
    int height = 800;
    ImU32 background = palette::desktop;
    FontFamilies fonts = liberationFonts;
};

// What one waitInput saw.
struct InputReport {
    bool anyEvent = false;        // something reached ImGui: draw a frame
    bool quitRequested = false;   // the session asked the program to quit
    bool closeRequested = false;  // the window's close box was used
    // A font asked for in the last frame is ready: draw again to show it.
    bool fontsChanged = false;
};

class Desktop {
public:
    static constexpr std::chrono::milliseconds waitForever{-1};
    // Sees every event waitInput takes, after ImGui has.
    using EventSink = std::function<void(const SDL_Event&)>;

    // Raises std::invalid_argument for a bad size and std::runtime_error when
    // SDL, the renderer, ImGui or the fonts cannot start.
    explicit Desktop(const DesktopOptions& options = {});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Waits up to timeout (waitForever: no limit) for input, then hands
    // every queued event to ImGui and to the sink. Returns at once when
    // fonts changed.
    InputReport waitInput(std::chrono::milliseconds timeout, const EventSink& sink = {});

    // Opens a frame: rebuilds the font atlas if new sizes were asked for, then
    // starts ImGui's frame with a full-window, undecorated "desktop" window.
    void beginFrame();
    // The desktop window's draw list, valid inside a frame.
    ImDrawList& canvas();
    // Renders the frame and presents it.
    void endFrame();
    // Renders the frame, reads its pixels, then presents it.
    Image endFrameAndCapture();

    bool inFrame() const { return canvas_ != nullptr; }
    Size size() const;
    // True when drawing goes through SDL's software renderer.
    bool softwareRendering() const { return software_; }

    FontCache& fonts() { return fonts_; }
    // A font of exactly this size: outside a frame a size not built yet is
    // built at once (the atlas and its texture are remade); inside one it
    // is the nearest built size, as fonts() gives.
    ImFont& fontNow(FontFamily family, int pixelSize, bool bold);
    TextureCache& textures() { return textures_; }
    // The checkerboard brush; fetch it each frame (the atlas may have moved).
    DitherBrush dither() const { return ditherTile_.brush(); }
    SDL_Window& window() { return *window_; }
    SDL_Renderer& renderer() { return *renderer_; }

private:
    struct SdlVideo {
        SdlVideo();
        ~SdlVideo();
        SdlVideo(const SdlVideo&) = delete;
        SdlVideo& operator=(const SdlVideo&) = delete;
    };
    struct DestroyWindow {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct DestroyRenderer {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    void renderFrame();
    void present();
    void uploadAtlas();
    void requireFrame(bool open, const char* operation) const;

    ImU32 background_;
    SdlVideo video_;
    std::unique_ptr<SDL_Window, DestroyWindow> window_;
    XErrorReport xErrors_;  // while the window's display is open
    bool software_ = false;
    bool offscreen_;  // SDL's offscreen driver: no display
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;
    ImGuiSession session_;
    DitherTile ditherTile_;
    FontCache fonts_;
    TextureCache textures_;
    ImDrawList* canvas_ = nullptr;
    SurfacePresenter presenter_;  // of the software renderer
    bool wholeFrameDue_ = true;
};

}  // namespace vclimgui
