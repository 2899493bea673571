// Opens a window of the layer above it.
#include "plist/PList.h"
#include "vcl/Forms.h"
#include "viewer/PropViewMain.h"
#include "windows/FindForm.h"
