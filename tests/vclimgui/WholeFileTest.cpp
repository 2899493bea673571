/*
 * Checks what writeFileWhole puts on disk, what it raises and what remains after a failure. The
 * fixture gives each test an empty folder, Read and Write touch files without going through the
 * function under test, and Failure turns its exception into text that can be compared. Counting
 * the folder's entries afterwards shows whether a temporary file stayed behind. The size-limit
 * test writes in a forked child, and the parent judges by the exit status and the folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "vclimgui/WholeFile.h"

namespace vclimgui {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The message writeFileWhole raised, or "" when it wrote.
std::string Failure(const fs::path& path, std::string_view bytes) {
    try {
        writeFileWhole(path, bytes);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder;
        // SetUp still clears it first, since an aborted run may have left one under the same id.
        Dir = fs::path(::testing::TempDir()) / ("whole_file_" + std::to_string(::getpid()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }
    // What the folder holds besides the file: a temporary file left behind.
    int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator(Dir), {})); }

    fs::path Dir;
};

TEST_F(WholeFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
    const fs::path file = Dir / "shot.png";
    // The length is passed because the literal holds a NUL: 3 + 1 + 5 = 9 bytes, where the
    // one-argument constructor would stop after "new".
    writeFileWhole(file, std::string("new\0bytes", 9));
    EXPECT_EQ(Read(file), std::string("new\0bytes", 9));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    writeFileWhole(file, "again");
    EXPECT_EQ(Read(file), "again");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(WholeFileTest, AFailureNamesTheFileAndTheReasonAndLeavesWhatWasThere) {
    struct TCase {
        fs::path Path;
        const char* Reason;
    };
    Write(Dir / "kept", "old");
    // Each path fails for its own reason: /dev/full opens but refuses data, and the last case uses
    // the regular file "kept" as if it were a folder.
    const TCase cases[] = {
        {"/dev/full", "No space left on device"},
        {Dir / "no-such-folder" / "shot.png", "No such file or directory"},
        {Dir, "Is a directory"},
        {Dir / "kept" / "shot.png", "Not a directory"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.string());
        EXPECT_EQ(Failure(c.Path, "bytes"), "cannot write " + c.Path.string() + ": " + c.Reason);
    }
    EXPECT_EQ(Read(Dir / "kept"), "old");
    EXPECT_EQ(Entries(), 1);
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "a device is written in place, never replaced";
}

// Past the file-size limit a write fails with EFBIG (once SIGXFSZ is
// ignored, as the IDE does): the old file stays whole. The limit holds for
// the whole process, so the write runs in a child of its own.
TEST_F(WholeFileTest, AWritePastTheFileSizeLimitLeavesTheOldFileWhole) {
    const fs::path file = Dir / "shot.png";
    Write(file, "a good picture");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 10,000 bytes against a limit of 4,096 make the write fail partway, not at its start.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child reports only through its exit status and leaves by _exit, so it never runs on
        // into the parent's checks or flushes output buffers inherited from it.
        std::string reason = Failure(file, std::string(10000, 'x'));
        ::_exit(reason == "cannot write " + file.string() + ": File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child saw no EFBIG";
    EXPECT_EQ(Read(file), "a good picture");
    EXPECT_EQ(Entries(), 1);
}

}  // namespace
}  // namespace vclimgui
