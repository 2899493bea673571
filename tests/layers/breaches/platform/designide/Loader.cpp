// Reaches into what it loads and what loads it.
#include "host/Ide.h"
#include "viewer/PropViewMain.h"
#include "vcl/Forms.h"
