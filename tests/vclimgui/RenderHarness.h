// An offscreen desktop that draws one frame and hands back its pixels.
#pragma once

#include <functional>

#include "vclimgui/Desktop.h"
#include "vclimgui/Image.h"

namespace vclimgui::testing {

class RenderHarness {
public:
    explicit RenderHarness(int width = 200, int height = 120);

    Image render(const std::function<void(ImDrawList&)>& draw);
    Desktop& desktop() { return desktop_; }

private:
    Desktop desktop_;
};

// Colours as the captured image holds them.
inline Rgba px(ImU32 color) { return Rgba::of(color); }

}  // namespace vclimgui::testing
