/*
 * Turns the argument list into a THostOptions in one pass from left to right, each option pulling
 * the values it needs from the arguments behind it. The first bad argument ends the parse with an
 * ECommandLine whose text tells what was wanted. Only the form of the values is checked: whether a
 * component, property or class exists is found out when its timer is due.
 */
#include "host/CommandLine.h"

#include <charconv>

// The default size stated here repeats the initial Width and Height of THostOptions, so the two
// must change together.
const char* const UsageText =
    "usage: ide [--package PATH]... [--script FILE] [--headless] [--size WxH] [--free-after MS NAME]...\n"
    "           [--set-after MS NAME PROPERTY VALUE]... [--create-after MS OWNER CLASS NAME]...\n"
    "  --package PATH         load this design package (repeatable); without any, the\n"
    "                         built Quorvane6 package is loaded\n"
    "  --script FILE          play FILE as the user's input, then exit (1 if a command failed)\n"
    "  --headless             run without a window\n"
    "  --size WxH             the desktop size in pixels (default 1280x800)\n"
    "  --free-after MS NAME   free the IDE's component NAME (names from the application's\n"
    "                         down, joined by '.') by a timer due after MS milliseconds,\n"
    "                         which a script passes with wait (repeatable)\n"
    "  --set-after MS NAME PROPERTY VALUE\n"
    "                         set the published PROPERTY of the component NAME to VALUE\n"
    "                         (a number, an identifier or a text) by such a timer\n"
    "  --create-after MS OWNER CLASS NAME\n"
    "                         have the component OWNER own a new CLASS named NAME by such a timer\n";

namespace {
constexpr int MinSize = 320;
constexpr int MaxSize = 16384;

// A whole number in [MinSize, MaxSize], or -1.
int Dimension(std::string_view text) {
    // The number must fill the whole text, so "800px", an empty text and an overflowing one all
    // give -1, which no valid size can be.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < MinSize || value > MaxSize) return -1;
    return value;
}

int Milliseconds(const std::string& option, const std::string& ms) {
    int value = 0;
    auto [end, error] = std::from_chars(ms.data(), ms.data() + ms.size(), value);
    if (error != std::errc() || end != ms.data() + ms.size() || value < 1)
        throw ECommandLine(option + " wants a number of milliseconds from 1 up, not \"" + ms + "\"");
    return value;
}

void ReadSize(const std::string& text, THostOptions& options) {
    // Splits at the first x: "1280x800" gives 1280 and 800, while "800x600x2" leaves "600x2" as
    // the height and is refused. The options are written only once both numbers hold.
    auto x = text.find('x');
    int width = x == std::string::npos ? -1 : Dimension(std::string_view(text).substr(0, x));
    int height = x == std::string::npos ? -1 : Dimension(std::string_view(text).substr(x + 1));
    if (width < 0 || height < 0)
        throw ECommandLine("--size wants WIDTHxHEIGHT, each from " + std::to_string(MinSize) + " to " +
                           std::to_string(MaxSize) + " pixels, not \"" + text + "\"");
    options.Width = width;
    options.Height = height;
}
}  // namespace

THostOptions ParseCommandLine(const std::vector<std::string>& args) {
    THostOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the next argument, so the loop does not read a value as an option. An
        // empty argument counts as missing, but one that looks like an option is taken as the
        // value. The reference arg still names the option after i has moved, which the messages
        // rely on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw ECommandLine(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--package") {
            options.Packages.push_back(value());
        } else if (arg == "--script") {
            // An empty Script can stand for "not given yet" because value() never returns an empty
            // text.
            if (!options.Script.empty()) throw ECommandLine("--script may be given once");
            options.Script = value();
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--size") {
            ReadSize(value(), options);
        } else if (arg == "--free-after" || arg == "--set-after" || arg == "--create-after") {
            TTimedChange change;
            change.Kind = arg == "--free-after"  ? TTimedChange::TKind::Free
                          : arg == "--set-after" ? TTimedChange::TKind::Set
                                                 : TTimedChange::TKind::Create;
            // Each value() call takes one more argument, so these statements must keep the order
            // of the usage text: "--set-after 500 A.B Caption Hi" gives 500, "A.B", "Caption" and
            // "Hi".
            change.Milliseconds = Milliseconds(arg, value());
            change.Name = value();
            if (change.Kind != TTimedChange::TKind::Free) {
                change.Property = value();
                change.Value = value();
            }
            options.Changes.push_back(std::move(change));
        } else if (arg == "--help" || arg == "-h") {
            // Only noted, so a bad argument after it still raises.
            options.Help = true;
        } else {
            throw ECommandLine("unknown argument \"" + arg + "\"");
        }
    }
    return options;
}
