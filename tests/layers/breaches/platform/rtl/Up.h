// Reaches up a layer.
#pragma once
#include "vcl/Forms.h"
