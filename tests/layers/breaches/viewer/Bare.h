// A header by its bare name, and one of no layer.
#pragma once
#include "Forms.h"
#include "misc/Thing.h"
