/*
 * Passes a request to open a file either to an installed handler or to the desktop's opener, which
 * runs as a child process. Results are small integers dressed as handles: 42 for started, 2 for
 * failure.
 */
#include "vcl/ShellAPI.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>

extern char** environ;

namespace {
TShellExecuteHandler& InstalledHandler() {
    static TShellExecuteHandler handler;
    return handler;
}

HINSTANCE Result(std::intptr_t code) { return reinterpret_cast<HINSTANCE>(code); }
constexpr std::intptr_t ErrorFileNotFound = 2;
constexpr std::intptr_t Started = 42;
}  // namespace

TShellExecuteHandler SetShellExecuteHandler(TShellExecuteHandler handler) {
    TShellExecuteHandler before = std::move(InstalledHandler());
    // The assignment also gives the slot a definite value again, since a moved-from std::function
    // is left unspecified.
    InstalledHandler() = std::move(handler);
    return before;
}

HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                        int showCommand) {
    if (InstalledHandler()) return InstalledHandler()(owner, verb, file, parameters, directory, showCommand);
    return OpenWithDesktop(owner, verb, file, parameters, directory, showCommand);
}

HINSTANCE OpenWithDesktop(HWND, const char*, const char* file, const char*, const char* directory, int) {
    if (!file || !*file) return Result(ErrorFileNotFound);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return Result(ErrorFileNotFound);
    // The directory changes for the child only; this process keeps its own.
    if (directory && *directory && posix_spawn_file_actions_addchdir_np(&actions, directory) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return Result(ErrorFileNotFound);
    }
    char opener[] = "xdg-open";
    // The argument vector wants writable characters, so the name is copied.
    std::string target = file;
    char* argv[] = {opener, target.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value here; errno is not the place to look.
    int failed = posix_spawnp(&child, opener, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return Result(ErrorFileNotFound);
    // The opener runs on; a thread of its own collects its exit status.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, which is then taken up again. Without it the finished
        // child would remain a zombie.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return Result(Started);
}
