// The desktop window the IDE is drawn in (offscreen under
// SDL_VIDEODRIVER=offscreen): the input source of a person's session, and
// the display a script renders and takes screenshots in.
#pragma once

#include <memory>

#include "host/script/ScriptPlayer.h"

class TWindowDisplay : public TScriptDisplay {
public:
    // The window's events as input for Application's loop.
    virtual TInputSource& Input() = 0;
};

// Opens the window of that size; make it before any form, so that labels
// are measured in the window's fonts. Raises std::runtime_error when no
// window can be had.
std::unique_ptr<TWindowDisplay> OpenWindowDisplay(int width, int height);
