// Reaches past the run-time library.
#pragma once
#include "rtl/TypeInfo.h"
#include "vcl/Forms.h"
#include "designide/ToolsAPI.h"
#include "viewer/PropViewMain.h"
