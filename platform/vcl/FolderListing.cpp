/*
 * Reads one folder without going into its subfolders, splits the entries into folders and
 * mask-matching files, and sorts both; a failure is reported as text in the result instead of
 * being thrown.
 */
#include "vcl/FolderListing.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool MatchesMasks(const AnsiString& name, const AnsiString& masks) {
    const std::string& all = masks.str();
    if (all.empty()) return true;
    // For "*.qvsnap;*.db" the masks are cut at 0 to 8 and 9 to 13; start then becomes 14 and the
    // loop ends. Empty pieces, as after a trailing ';', match nothing.
    for (std::size_t start = 0; start <= all.size();) {
        std::size_t end = all.find(';', start);
        if (end == std::string::npos) end = all.size();
        const std::string mask = all.substr(start, end - start);
        if (!mask.empty() && fnmatch(mask.c_str(), name.c_str(), FNM_PERIOD) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

TFolderListing ListFolder(const std::string& folder, const AnsiString& masks) {
    TFolderListing listing;
    std::error_code error;
    fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const AnsiString name(entries->path().filename().string());
        if (name.str().starts_with('.')) continue;
        std::error_code kind;
        // A link counts as what it leads to; a broken one as a file.
        if (entries->is_directory(kind)) listing.Folders.push_back(name);
        else if (MatchesMasks(name, masks)) listing.Files.push_back(name);
    }
    if (error) listing.Error = AnsiString(error.message());
    const auto byText = [](const AnsiString& a, const AnsiString& b) {
        const int order = CompareText(a, b);
        // Names that differ only in case compare equal as text, so the plain comparison settles
        // their order and the listing comes out the same each time.
        return order != 0 ? order < 0 : a < b;
    };
    std::sort(listing.Folders.begin(), listing.Folders.end(), byText);
    std::sort(listing.Files.begin(), listing.Files.end(), byText);
    return listing;
}
