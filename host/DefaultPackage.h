// Where the built Quorvane6 package is: beside the executable's own folder,
// in the lib folder the build puts shared libraries in.
#pragma once

#include <filesystem>

// Empty when the executable's own path cannot be read.
std::filesystem::path DefaultPackagePath();
