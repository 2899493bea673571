// Draws, as the renderer may.
#include <imgui.h>
#include <X11/Xlib.h>
#include "vcl/Forms.h"
#include "vclimgui/Desktop.h"
