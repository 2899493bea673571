// Builds without the model renderer have no window to offer.
#include <stdexcept>

#include "WindowDisplay.h"

std::unique_ptr<TWindowDisplay> OpenWindowDisplay(int, int) {
    throw std::runtime_error("this build has no window renderer; run with --headless");
}
