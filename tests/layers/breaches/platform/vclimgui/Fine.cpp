// Draws, as the renderer may.
#include <imgui.h>
#include "vcl/Forms.h"
#include "vclimgui/Desktop.h"
