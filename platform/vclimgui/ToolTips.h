// The tool tip: the model's short hint (Application->GetToolTip()) shown
// by the pointer once it has rested for the hint pause; a click or a key
// hides it until the pointer moves onto something else.
#pragma once

#include <cstdint>

#include "vclimgui/Rect.h"

namespace vclimgui {

class ModelFonts;

class ToolTips {
public:
    void hoverChanged(std::int64_t now) {
        since_ = now;
        hidden_ = false;
    }
    void hide() { hidden_ = true; }
    // Milliseconds until a waiting tip shows; -1 when none waits.
    int msUntilShown(std::int64_t now) const;
    // Below and right of the pointer, kept on the desktop.
    void draw(ImDrawList& dl, ModelFonts& fonts, int pointerX, int pointerY, const Size& desktop,
              std::int64_t now) const;

private:
    bool wanted() const;

    std::int64_t since_ = 0;
    bool hidden_ = true;
};

}  // namespace vclimgui
