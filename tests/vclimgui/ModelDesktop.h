// A test desktop for the model renderer: an offscreen TDesktopRenderer with
// a clock the test moves, the sample form shown on it, synthetic SDL input,
// and screenshots read back as pixels.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/vclimgui/RendererSample.h"
#include "vclimgui/DesktopRenderer.h"
#include "vclimgui/Image.h"
#include "vclimgui/Rect.h"

namespace vclimgui::testing {

// Inside a modal loop, each wait runs the next step (which pushes events)
// and takes its events without waiting; input ends when the steps run out.
class TTestRenderer : public TDesktopRenderer {
public:
    using TDesktopRenderer::TDesktopRenderer;
    std::int64_t Now() const override { return Clock; }
    bool WaitForInput(int timeoutMs) override;

    std::int64_t Clock = 0;
    std::deque<std::function<void()>> Steps;
    bool Stepping = false;
    // Each stepping wait: its timeout, and the frames drawn once it had drawn.
    struct TWait {
        int Timeout;
        std::uint64_t Frames;
    };
    std::vector<TWait> Waits;
};

class ModelDesktop : public ::testing::Test {
protected:
    static constexpr int desktopWidth = 800;
    static constexpr int desktopHeight = 600;

    void SetUp() override;
    void TearDown() override;

    // Synthetic SDL events, taken at the next pump.
    void move(int x, int y);
    void press(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT, int clicks = 1);
    void release(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT, int clicks = 1);
    void click(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT, int clicks = 1);
    // Notches away from the user; `across`, of a sideways wheel, to the right.
    void wheel(int x, int y, float notches, float across = 0.0f);
    void key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    void type(const char* text);
    // One turn of the loop: a frame, the events taken and posted, the
    // messages handled. Returns what WaitForInput said.
    bool pump();

    // Where a control or a node's row is on the desktop.
    static Rect screenRect(const TControl& control);
    Rect rowOf(const TTreeNode& node) const;
    Rect rowOf(const TListItem& item) const;

    // The desktop as a PNG in the build tree (kept to be looked at), read back.
    Image shot(const std::string& name);

    TTestRenderer* renderer = nullptr;
    TRendererSample* form = nullptr;

private:
    void push(SDL_Event event);
    Uint32 buttons_ = 0;  // held down, as motion events report them
    int rowHeight(const TControl& control) const;
};

// Pixels of the colour within r.
int countPixels(const Image& image, const Rect& r, Rgba color);

}  // namespace vclimgui::testing
