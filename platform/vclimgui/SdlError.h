// SDL failures become exceptions that carry SDL's own message.
#pragma once

namespace vclimgui {

// Raises std::runtime_error("<what>: <SDL_GetError()>").
[[noreturn]] void throwSdlError(const char* what);

}  // namespace vclimgui
