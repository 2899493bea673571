/*
 * Opens a desktop of the wanted size and turns a drawing callback into an image; the callback must
 * run between beginning the frame and capturing it.
 */
#include "tests/vclimgui/RenderHarness.h"

namespace vclimgui::testing {

namespace {

DesktopOptions optionsFor(int width, int height) {
    DesktopOptions options;
    options.title = "vclimgui_tests";
    options.width = width;
    options.height = height;
    options.background = rgb(0x12, 0x34, 0x56);
    return options;
}

}  // namespace

RenderHarness::RenderHarness(int width, int height) : desktop_(optionsFor(width, height)) {}

Image RenderHarness::render(const std::function<void(ImDrawList&)>& draw) {
    desktop_.beginFrame();
    draw(desktop_.canvas());
    return desktop_.endFrameAndCapture();
}

}  // namespace vclimgui::testing
