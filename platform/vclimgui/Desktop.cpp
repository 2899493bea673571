#include "vclimgui/Desktop.h"

#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "vclimgui/Screenshot.h"
#include "vclimgui/SdlError.h"

namespace vclimgui {

namespace {

constexpr int maxWindowSide = 16384;

SDL_Window* createWindow(const DesktopOptions& options) {
    if (options.width < 1 || options.height < 1 || options.width > maxWindowSide || options.height > maxWindowSide)
        throw std::invalid_argument("desktop size " + std::to_string(options.width) + " x " +
                                    std::to_string(options.height) + " is out of range");
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!window) throwSdlError("SDL_CreateWindow");
    return window;
}

bool offscreenVideo() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// SDL's software renderer unless the user names another in SDL's own
// setting (SDL_RENDER_DRIVER=opengl, say). A classic desktop is flat fills
// and glyphs, which it draws with exact pixels in a few milliseconds and
// which reach the window as only the rectangles that changed; OpenGL
// without a GPU rasterises the whole window in threads of its own every
// frame, ten times the processor time.
SDL_Renderer* createRenderer(SDL_Window& window, bool& software) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && *asked && SDL_strcasecmp(asked, "software") != 0)
        if (SDL_Renderer* chosen = SDL_CreateRenderer(&window, -1, 0)) {
            software = isSoftware(*chosen);
            return chosen;
        }
    // Otherwise SDL may put the window surface itself on an OpenGL texture,
    // loading a GL driver just to show what the software renderer drew.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throwSdlError("SDL_CreateRenderer");
    software = true;
    return renderer;
}

// SDL takes -1 as no limit. A timeout too long for int is cut to the largest one, about 24.8 days,
// rather than turning negative and waiting forever.
int timeoutMilliseconds(std::chrono::milliseconds timeout) {
    if (timeout.count() < 0) return -1;
    return timeout.count() > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                             : static_cast<int>(timeout.count());
}

// Offscreen, no event comes but those this process pushes, and SDL's own
// wait polls every millisecond (more than 1 % of a core for an idle
// desktop); a wait there looks in steps of this many instead.
constexpr Uint32 offscreenPollMs = 10;

int waitOffscreen(SDL_Event& event, int timeoutMs) {
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        if (SDL_PollEvent(&event)) return 1;
        const Sint64 left = timeoutMs < 0 ? Sint64{offscreenPollMs} : timeoutMs - Sint64(SDL_GetTicks64() - start);
        if (left <= 0) return 0;
        SDL_Delay(static_cast<Uint32>(std::min<Sint64>(left, offscreenPollMs)));
    }
}

}  // namespace

// When this throws, the destructor does not run, so only a successful start is paired with a quit.
Desktop::SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("SDL_InitSubSystem(video)");
}

Desktop::SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Quit SDL altogether only if nobody else in the process uses it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Desktop::Desktop(const DesktopOptions& options)
    : background_(options.background),
      window_(createWindow(options)),
      xErrors_(*window_),
      offscreen_(std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"),
      renderer_(createRenderer(*window_, software_)),
      session_(*window_, *renderer_, software_),
      ditherTile_(*ImGui::GetIO().Fonts),
      fonts_(*ImGui::GetIO().Fonts, options.fonts),
      textures_(*renderer_) {
    uploadAtlas();
}

Desktop::~Desktop() {
    session_.use();
    if (inFrame()) {
        // Drawing threw inside a frame: close what it left open so the font
        // atlas unlocks before the fonts let go of it.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
        ImGui::EndFrame();
    }
}

// The order matters: the tile is painted once the atlas has been rebuilt, and the texture is
// reloaded last so that it includes the tile.
void Desktop::uploadAtlas() {
    fonts_.rebuild();
    ditherTile_.paint();
    session_.reloadFontTexture();
}

void Desktop::requireFrame(bool open, const char* operation) const {
    if (inFrame() != open)
        throw std::logic_error(std::string(operation) +
                               (open ? " needs an open frame" : " cannot be used inside a frame"));
}

ImFont& Desktop::fontNow(FontFamily family, int pixelSize, bool bold) {
    // Asking for the font is what records a missing size, so the pending check must follow it.
    // After a rebuild it is asked for again, as the first answer may be just the nearest size.
    ImFont& font = fonts_.font(family, pixelSize, bold);
    if (inFrame() || !fonts_.rebuildPending()) return font;
    session_.use();
    uploadAtlas();
    return fonts_.font(family, pixelSize, bold);
}

InputReport Desktop::waitInput(std::chrono::milliseconds timeout, const EventSink& sink) {
    requireFrame(false, "waitInput");
    session_.use();
    InputReport report;
    report.fontsChanged = fonts_.rebuildPending();
    SDL_Event event;
    const int timeoutMs = report.fontsChanged ? 0 : timeoutMilliseconds(timeout);
    int got = offscreenVideo() ? waitOffscreen(event, timeoutMs) : SDL_WaitEventTimeout(&event, timeoutMs);
    while (got) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (sink) sink(event);
        report.anyEvent = true;
        if (event.type == SDL_QUIT) report.quitRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_.get())) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) report.closeRequested = true;
            // What the window shows is not known any more: the next frame goes whole.
            if (event.window.event != SDL_WINDOWEVENT_CLOSE) wholeFrameDue_ = true;
        }
        got = SDL_PollEvent(&event);
    }
    return report;
}

void Desktop::beginFrame() {
    requireFrame(false, "beginFrame");
    session_.use();
    // ImGui locks the atlas while a frame is open, so this must come before newFrame.
    if (fonts_.rebuildPending()) uploadAtlas();
    session_.newFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##desktop", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoScrollWithMouse);
    // Begin has already read both values; popping them here keeps the zero padding and border from
    // windows opened later in the frame.
    ImGui::PopStyleVar(2);
    canvas_ = ImGui::GetWindowDrawList();
}

ImDrawList& Desktop::canvas() {
    requireFrame(true, "canvas");
    return *canvas_;
}

void Desktop::renderFrame() {
    requireFrame(true, "endFrame");
    session_.use();
    ImGui::End();
    ImGui::Render();
    // The frame counts as closed from here on. ImGui keeps the rendered draw data valid until its
    // next frame starts, so it can still be drawn below.
    canvas_ = nullptr;
    const Rgba bg = Rgba::of(background_);
    SDL_SetRenderDrawColor(renderer_.get(), bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_.get());
    session_.renderDrawData();
}

void Desktop::present() {
    // Offscreen there is no window to send anything to: comparing would be for nothing.
    if (!software_ || offscreen_) return SDL_RenderPresent(renderer_.get());
    // The software renderer's present would send the whole surface.
    SDL_RenderFlush(renderer_.get());
    // Like SDL's own present, a failure is no error of the frame: the next one goes whole.
    wholeFrameDue_ = !presenter_.present(*window_, wholeFrameDue_);
}

void Desktop::endFrame() {
    renderFrame();
    present();
}

Image Desktop::endFrameAndCapture() {
    renderFrame();
    Image image = readPixels(*renderer_);
    present();
    return image;
}

Size Desktop::size() const {
    Size s;
    SDL_GetWindowSize(window_.get(), &s.width, &s.height);
    return s;
}

}  // namespace vclimgui
