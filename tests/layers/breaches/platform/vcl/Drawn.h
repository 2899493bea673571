// Draws itself.
#pragma once
#include <imgui.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include "rtl/AnsiString.h"
#include "vclimgui/Desktop.h"
