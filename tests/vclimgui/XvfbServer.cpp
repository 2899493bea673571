#include "tests/vclimgui/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace vclimgui::testing {

namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose ends close with it.
struct Pipe {
    Pipe() {
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int end) {
        if (ends[end] >= 0) close(ends[end]);
        ends[end] = -1;
    }
    int ends[2] = {-1, -1};
};

pid_t spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t& actions) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + argv[0] + " (is it installed?)");
    return pid;
}

void endProcess(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

XvfbServer::XvfbServer() {
    Pipe displayNumber;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, displayNumber.ends[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_ = spawn(
        {"Xvfb", "-displayfd", std::to_string(displayNumber.ends[1]), "-screen", "0", "640x480x24", "-nolisten", "tcp"},
        actions);
    displayNumber.closeEnd(1);
    // Xvfb writes the display's number once it takes connections; a slow
    // machine may take a while.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (number.find('\n') == std::string::npos) {
        pollfd wait{displayNumber.ends[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        char buffer[16];
        const ssize_t got = left > 0 && poll(&wait, 1, static_cast<int>(left)) > 0
                                ? read(displayNumber.ends[0], buffer, sizeof buffer)
                                : 0;
        if (got <= 0) {
            endProcess(pid_);
            throw std::runtime_error("Xvfb did not start");
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

XvfbServer::~XvfbServer() { endProcess(pid_); }

ProgramRun runProgram(const std::vector<std::string>& argv, const std::string& input,
                      const std::function<void()>& pump) {
    Pipe in, out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, in.ends[1]);
    posix_spawn_file_actions_addclose(&actions, out.ends[0]);
    const pid_t pid = spawn(argv, actions);
    in.closeEnd(0);
    out.closeEnd(1);
    fcntl(in.ends[1], F_SETFL, O_NONBLOCK);
    fcntl(out.ends[0], F_SETFL, O_NONBLOCK);

    ProgramRun run;
    std::size_t written = 0;
    if (input.empty()) in.closeEnd(1);
    const auto deadline = Clock::now() + std::chrono::minutes(2);
    for (;;) {
        if (in.ends[1] >= 0) {
            const ssize_t n = write(in.ends[1], input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (written == input.size() || (n < 0 && errno != EAGAIN)) in.closeEnd(1);
        }
        int status = 0;
        const bool ended = waitpid(pid, &status, WNOHANG) == pid;
        // Once it has ended, what it wrote is all in the pipe (a child it
        // left behind may hold the pipe open).
        char buffer[65536];
        ssize_t n;
        while ((n = read(out.ends[0], buffer, sizeof buffer)) > 0)
            run.output.append(buffer, static_cast<std::size_t>(n));
        if (ended) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return run;
        }
        if (Clock::now() > deadline) {
            endProcess(pid);
            throw std::runtime_error(argv[0] + " did not end");
        }
        pump();
    }
}

}  // namespace vclimgui::testing
