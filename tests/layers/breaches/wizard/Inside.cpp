// Creates the viewer by its form, as it may, and reaches into the rest of it.
#include "designide/ToolsAPI.h"
#include "plist/PList.h"
#include "viewer/PropViewMain.h"
#include "viewer/ObjectSearch.h"
#include "windows/FindForm.h"
#include "wizard/Quorvaneexpert.h"
