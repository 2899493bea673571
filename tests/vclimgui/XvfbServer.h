// A real X server for the tests of what only a real one shows (selections
// read back by another program, errors the server sends): Xvfb on a free
// display it picks itself, for the lifetime of the object, and programs
// run against it while the test keeps its own X events moving.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace vclimgui::testing {

class XvfbServer {
public:
    // Starts Xvfb and waits until it takes connections, then points DISPLAY
    // at it and has SDL use X. Raises std::runtime_error when it cannot.
    XvfbServer();
    // Ends the server (and with it every client still connected).
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// What a program printed on stdout, and how it ended.
struct ProgramRun {
    std::string output;
    int exitCode = -1;
};

// Runs a program to its end with `input` on its stdin, calling `pump`
// while it runs (the test's own X events must move for a selection to be
// read). Raises std::runtime_error when it cannot start or does not end
// within two minutes.
ProgramRun runProgram(const std::vector<std::string>& argv, const std::string& input,
                      const std::function<void()>& pump);

}  // namespace vclimgui::testing
