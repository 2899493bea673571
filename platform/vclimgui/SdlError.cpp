#include "vclimgui/SdlError.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace vclimgui {

void throwSdlError(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace vclimgui
