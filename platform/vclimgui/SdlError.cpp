/*
 * Turns SDL's current error message into an exception, prefixed with the caller's text.
 */
#include "vclimgui/SdlError.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace vclimgui {

void throwSdlError(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace vclimgui
