// SDL's keys and modifiers as the model's virtual-key codes and shift state.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "vcl/Controls.h"

namespace vclimgui {

// 0 for a key the model has no code for.
std::uint16_t virtualKey(SDL_Keycode key);
// TShiftState bits of Shift, Ctrl and Alt.
std::uint32_t shiftBits(Uint16 modifiers);

}  // namespace vclimgui
