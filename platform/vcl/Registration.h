// The component classes of this library, which it registers when it loads
// so that form resources may name them.
#pragma once

#include <span>

#include "rtl/ClassModel.h"

std::span<const TClass> ComponentClasses();
