// Writing a file so that a failure loses nothing: what was there before
// stays until the new content is written whole.
#pragma once

#include <filesystem>
#include <string_view>

namespace vclimgui {

// A regular file, or a name that is none yet, gets a temporary file beside
// it that is renamed over it once every write, the flush to the disk and the
// close have succeeded; anything else that is there already (a device, a
// pipe) is written in place, every write and the close checked. Raises
// std::runtime_error "cannot write PATH: REASON"; no temporary file is left.
void writeFileWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vclimgui
