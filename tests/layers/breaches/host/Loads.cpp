// Builds in the package it loads.
#include "plist/PList.h"
#include "vclimgui/Desktop.h"
#include <SDL.h>
