/*
 * Chooses between replacing and writing in place by what stat finds at the path. The helpers hand
 * errno values up as plain numbers, so that the function that knows the path can close its
 * descriptor and remove its temporary name before it throws.
 */
#include "vclimgui/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vclimgui {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(error));
}

// Every byte, or false with errno set.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // write may take only a part: with 4 of 10 bytes taken, the last 6 go round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The error of the first step that failed, or 0; the file is closed either way.
int writeAndClose(int fd, std::string_view bytes, bool flush) {
    int error = 0;
    if (!writeAll(fd, bytes) || (flush && ::fsync(fd) != 0)) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

void writeInPlace(const std::filesystem::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    // No flush here, since fsync fails on a pipe.
    if (int error = writeAndClose(fd, bytes, false)) fail(path, error);
}

// The mode a new file gets: the old file's, or what the umask leaves.
mode_t modeFor(const struct stat* old) {
    if (old) return old->st_mode & 07777;
    // The umask can be read only by setting it, so the old value goes straight back; 022 gives
    // mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void replace(const std::filesystem::path& path, std::string_view bytes, const struct stat* old) {
    // Beside the target, as rename can't cross file systems.
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    int error = ::fchmod(fd, modeFor(old)) != 0 ? errno : 0;
    // Runs even after fchmod failed, because it also closes the descriptor; the earlier error is
    // the one kept.
    if (int written = writeAndClose(fd, bytes, true); error == 0) error = written;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return;
    ::unlink(temporary.c_str());
    fail(path, error);
}

}  // namespace

void writeFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0) return replace(path, bytes, nullptr);
    if (S_ISREG(old.st_mode)) return replace(path, bytes, &old);
    writeInPlace(path, bytes);
}

}  // namespace vclimgui
