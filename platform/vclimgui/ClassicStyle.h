// ImGui's own widgets (popups, tooltips, text input) in the classic light
// look instead of ImGui's dark default.
#pragma once

#include <imgui.h>

namespace vclimgui {

void applyClassicStyle(ImGuiStyle& style);

}  // namespace vclimgui
