/*
 * Feeds a test form with synthetic SDL input and reads back what the renderer made of it. The
 * input helpers only queue events; nothing reaches the form until pump, or a stepping wait inside
 * a modal loop, takes them. press and release keep the mask of held buttons that later motion
 * events carry, so a drag has to be built from press, move and release in that order. Results come
 * back as rectangles computed from fixed row heights or as pixels of a saved screenshot.
 */
#include "tests/vclimgui/ModelDesktop.h"

#include <stb_image.h>

#include <memory>

namespace vclimgui::testing {

namespace {

// The classic row heights for the sample's 8-point font and 16-pixel images.
constexpr int treeRowHeight = 18;
constexpr int listRowHeight = 17;
constexpr int listHeaderHeight = 19;
constexpr int sunkenEdge = 2;

// The final 4 makes stb_image deliver four bytes a pixel whatever the file holds, so an 800 by 600
// shot is a copy of 1,920,000 bytes. The unique_ptr frees the decoded buffer on the throwing paths
// too.
Image readPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> png(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                             &stbi_image_free);
    if (!png) throw std::runtime_error("cannot read " + path);
    Image image(width, height);
    std::copy(png.get(), png.get() + static_cast<std::size_t>(width) * height * 4, image.data());
    return image;
}

}  // namespace

bool TTestRenderer::WaitForInput(int timeoutMs) {
    if (!Stepping) return TDesktopRenderer::WaitForInput(timeoutMs);
    if (Steps.empty()) return false;
    // Taken off the queue before it runs, so a step may itself change Steps.
    const std::function<void()> step = std::move(Steps.front());
    Steps.pop_front();
    step();
    const bool more = TDesktopRenderer::WaitForInput(0);
    // Recorded after the base wait, so Frames includes a frame drawn in this same wait. Timeout is
    // what the loop asked for, although the base was given 0.
    Waits.push_back({timeoutMs, FramesDrawn()});
    return more;
}

void ModelDesktop::SetUp() {
    renderer = new TTestRenderer(desktopWidth, desktopHeight);
    Application->SetInputSource(renderer);
    form = new TRendererSample(Application);
    form->Show();
    // Whatever opening the window queued.
    SDL_PumpEvents();
    // Pumped first, then flushed: events still with the platform would otherwise turn up in a
    // test's first pump.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void ModelDesktop::TearDown() {
    delete form;
    delete renderer;
    InputQueue().Clear();
    TPopupMenu::CloseOpenMenu();
}

// A failed ASSERT returns from push alone; the calling helper carries on with the failure
// recorded.
void ModelDesktop::push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void ModelDesktop::move(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = buttons_;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
}

void ModelDesktop::press(int x, int y, std::uint8_t button, int clicks) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL_BUTTON turns a button number into its mask bit: the right button, 3, becomes 4.
    buttons_ |= SDL_BUTTON(button);
    e.button.button = button;
    e.button.state = SDL_PRESSED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = x;
    e.button.y = y;
    push(e);
}

void ModelDesktop::release(int x, int y, std::uint8_t button, int clicks) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    buttons_ &= ~SDL_BUTTON(button);
    e.button.button = button;
    e.button.state = SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = x;
    e.button.y = y;
    push(e);
}

void ModelDesktop::click(int x, int y, std::uint8_t button, int clicks) {
    press(x, y, button, clicks);
    release(x, y, button, clicks);
}

void ModelDesktop::wheel(int x, int y, float notches, float across) {
    move(x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field drops fractions: half a notch gives y 0 and preciseY 0.5.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.x = static_cast<Sint32>(across);
    e.wheel.preciseX = across;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(e);
}

void ModelDesktop::key(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = modifiers;
    push(e);
}

void ModelDesktop::type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Text too long for SDL's fixed 32-byte field is cut, leaving 31 bytes at most.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    push(e);
}

bool ModelDesktop::pump() {
    const bool more = renderer->WaitForInput(0);
    Application->ProcessMessages();
    return more;
}

Rect ModelDesktop::screenRect(const TControl& control) {
    const TRect r = control.ScreenRect();
    return {r.Left, r.Top, r.Right, r.Bottom};
}

Rect ModelDesktop::rowOf(const TTreeNode& node) const {
    const Rect tree = screenRect(*form->TreeView1).inflated(-sunkenEdge);
    const int top = tree.top + form->TreeView1->VisibleRowOf(&node) * treeRowHeight;
    return {tree.left, top, tree.right, top + treeRowHeight};
}

Rect ModelDesktop::rowOf(const TListItem& item) const {
    const Rect list = screenRect(*form->ListView1).inflated(-sunkenEdge);
    // Holds for an unscrolled list: the row of index 2 starts 2 + 19 + 2 * 17 = 55 pixels below
    // the control's top.
    const int top = list.top + listHeaderHeight + item.GetIndex() * listRowHeight;
    return {list.left, top, list.right, top + listRowHeight};
}

Image ModelDesktop::shot(const std::string& name) {
    const std::string path = std::string(GUI_SHOT_DIR) + "/" + name + ".png";
    renderer->Screenshot(path);
    return readPng(path);
}

int countPixels(const Image& image, const Rect& r, Rgba color) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (image.pixel(x, y) == color) ++count;
    return count;
}

}  // namespace vclimgui::testing
