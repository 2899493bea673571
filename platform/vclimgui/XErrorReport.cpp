/*
 * Swaps in an Xlib error handler for as long as a report on an X window lives, printing and
 * counting each error. The handler to go back to and the count are shared by the whole process, as
 * Xlib keeps one error handler for all displays.
 */
#include "vclimgui/XErrorReport.h"

#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace vclimgui {

namespace {

using Handler = int (*)(Display*, XErrorEvent*);

Handler previousHandler = nullptr;
std::atomic<unsigned long> errorCount{0};

// Only what asks the server nothing may run here: the texts come from
// Xlib's own tables.
int reportError(Display* display, XErrorEvent* error) {
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    const std::string code = std::to_string(error->request_code);
    char request[128] = "";
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), code.c_str(), request, sizeof request);
    std::fprintf(stderr, "X error, survived: %s in request %s (serial %lu)\n", text, request, error->serial);
    ++errorCount;
    return 0;
}

bool onX(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(&window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

XErrorReport::XErrorReport(SDL_Window& window) {
    if (!onX(window)) return;
    previousHandler = XSetErrorHandler(reportError);
    installed_ = true;
}

XErrorReport::~XErrorReport() {
    if (!installed_) return;
    // Xlib hands out the current handler only in exchange for another, so the old one goes in
    // first; if what comes out is not reportError, a later handler had replaced it and is set
    // again.
    const Handler current = XSetErrorHandler(previousHandler);
    if (current != reportError) XSetErrorHandler(current);
}

unsigned long XErrorReport::reported() { return errorCount; }

}  // namespace vclimgui
