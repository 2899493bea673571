// A folder of a test's own under the system's temporary folder, made empty
// and removed with everything in it when the test is done (write access
// given back first, for a test that took it away).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

class TTempFolder {
public:
    explicit TTempFolder(const std::string& name)
        : FPath(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath);
    }
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(FPath, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};
