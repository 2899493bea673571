// Errors of the X server reported and survived. Xlib's own handler ends the
// program on any error the server sends back, even one that costs nothing
// but a failed request (a property too large, a window gone away); while a
// report lives, each is written to stderr and the program goes on.
#pragma once

#include <SDL.h>

namespace vclimgui {

class XErrorReport {
public:
    // Installs the handler when the window is on an X display; does nothing
    // otherwise.
    explicit XErrorReport(SDL_Window& window);
    // Puts back the handler it replaced, unless another took its place since.
    ~XErrorReport();
    XErrorReport(const XErrorReport&) = delete;
    XErrorReport& operator=(const XErrorReport&) = delete;

    // How many errors were reported, in this process.
    static unsigned long reported();

private:
    bool installed_ = false;
};

}  // namespace vclimgui
