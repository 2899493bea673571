// The IDE host's command line:
//   ide [--package PATH]... [--script FILE] [--headless] [--size WxH]
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct THostOptions {
    std::vector<std::string> Packages;  // none given: the default package
    std::string Script;                 // empty: no script, the user's input
    bool Headless = false;
    int Width = 1280;
    int Height = 800;
    bool Help = false;
};

// Why a command line was refused.
class ECommandLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises ECommandLine for an unknown option, a missing or bad value, or a
// second --script.
THostOptions ParseCommandLine(const std::vector<std::string>& args);
extern const char* const UsageText;
