/*
 * Finds the package from the running executable, whatever the working directory: /opt/app/bin/ide
 * gives /opt/app/lib/Quorvane6.so.
 */
#include "host/DefaultPackage.h"

#include <system_error>

std::filesystem::path DefaultPackagePath() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (exe.parent_path().parent_path() / "lib" / "Quorvane6.so").lexically_normal();
}
