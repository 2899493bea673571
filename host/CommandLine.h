// The IDE host's command line:
//   ide [--package PATH]... [--script FILE] [--headless] [--size WxH] [--free-after MS NAME]...
//       [--set-after MS NAME PROPERTY VALUE]... [--create-after MS OWNER CLASS NAME]...
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// One of the IDE's components to change when a timer is due: the IDE
// changing its objects while a modal window is up, as end-to-end scripts
// need it.
struct TTimedChange {
    enum class TKind { Free, Set, Create };
    TKind Kind = TKind::Free;
    int Milliseconds = 0;
    std::string Name;      // names from Application's down, joined by '.'
    std::string Property;  // Set: the property; Create: the class
    std::string Value;     // Set: its value as text; Create: the new component's name
};

struct THostOptions {
    std::vector<std::string> Packages;  // none given: the default package
    std::string Script;                 // empty: no script, the user's input
    bool Headless = false;
    int Width = 1280;
    int Height = 800;
    bool Help = false;
    std::vector<TTimedChange> Changes;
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
