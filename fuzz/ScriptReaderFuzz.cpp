// Reads any byte string as an IDE script. A read either gives commands the
// player can carry out as they stand, or raises an EScriptError "line N:
// <reason>" for a line of the text, in a message that shows whole; anything
// else (another exception, a crash, a leak, a hang, a sanitizer report) is
// a finding.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/FuzzChecks.h"
#include "host/script/Script.h"

namespace {

long LineCount(std::string_view text) { return 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n')); }

void CheckRejection(const EScriptError& e, std::string_view text) {
    const std::string& message = e.Message.str();
    const std::string prefix = "line " + std::to_string(e.Line) + ": ";
    if (!message.starts_with(prefix) || message.size() == prefix.size()) Finding("unclear error: " + message, text);
    if (!IsReadable(message)) Finding("unreadable error: " + message, text);
    if (e.Line < 1 || e.Line > LineCount(text)) Finding("error at a line the text does not have: " + message, text);
}

// Line `number` of the text, from its first non-blank character.
std::string_view LineText(std::string_view text, int number) {
    for (int line = 1; line < number; ++line) text.remove_prefix(text.find('\n') + 1);
    text = text.substr(0, text.find('\n'));
    return text.substr(std::min(text.find_first_not_of(" \t\r"), text.size()));
}

// Whether the line starts with the words, blanks between them and after.
bool StartsWithWords(std::string_view line, std::string_view words) {
    constexpr std::string_view Blanks = " \t\r";
    while (!words.empty()) {
        const std::string_view word = words.substr(0, words.find(' '));
        if (!line.starts_with(word)) return false;
        line.remove_prefix(word.size());
        if (!line.empty() && Blanks.find(line.front()) == std::string_view::npos) return false;
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        words.remove_prefix(std::min(word.size() + 1, words.size()));
    }
    return true;
}

// A command holds the arguments its verb's TScriptArgs name, and no others.
void CheckArguments(const TScriptCommand& command, const std::string& line, std::string_view text) {
    using enum TScriptArgs;
    const TScriptArgs args = command.Verb->Args;
    auto check = [&](bool holds, const char* what) {
        if (!holds) Finding(line + std::string(command.Verb->Words) + " with " + what, text);
    };
    check(args == OptionalName || TakesName(args) != command.Name.IsEmpty(),
          "a name it does not take, or without the one it takes");
    check((args == Text) != command.Text.IsEmpty(), "a text it does not take, or without the one it takes");
    const bool needsPath = args == Path || args == NameAndPath;
    check(needsPath ? !command.Path.empty() : args == OptionalPath || command.Path.empty(),
          "a path it does not take, or without the one it needs");
    check((args == Key) == (command.Key != 0), "a key it does not take, or without the one it takes");
    check(args == Milliseconds ? command.Milliseconds >= 0 : command.Milliseconds == 0,
          "a wait into the past, or one it does not take");
    check(!command.AtPoint || args == NameOrPoint, "a click at a point it does not take");
    const bool from = args == Point || args == TwoPoints || command.AtPoint;
    check(from || command.From == TPoint{}, "a point it does not take");
    check(args == TwoPoints || command.To == TPoint{}, "a second point it does not take");
    check(args == ShiftKeys || command.Held == TShiftState{}, "keys held that it does not take");
    auto onScreen = [](TPoint p) { return std::abs(p.X) <= MaxPointOffset && std::abs(p.Y) <= MaxPointOffset; };
    check(onScreen(command.From) && onScreen(command.To), "a point on no screen");
}

// What the player takes for granted: each command on a line of its own, in
// order, read as a verb of the table that its line starts with, with the
// arguments that verb takes.
void CheckCommands(const std::vector<TScriptCommand>& commands, std::string_view text) {
    const std::span<const TScriptVerb> verbs = ScriptVerbs();
    int previous = 0;
    for (const TScriptCommand& command : commands) {
        const std::string line = "line " + std::to_string(command.Line) + ": ";
        if (command.Line <= previous || command.Line > LineCount(text))
            Finding(line + "a command out of order or past the text", text);
        previous = command.Line;
        if (!command.Verb || command.Verb < verbs.data() || command.Verb >= verbs.data() + verbs.size())
            Finding(line + "a command of no verb of the table", text);
        if (!StartsWithWords(LineText(text, command.Line), command.Verb->Words))
            Finding(line + "read as " + std::string(command.Verb->Words) + ", which the line does not start with",
                    text);
        for (const AnsiString& item : command.Path)
            if (item.IsEmpty() || item.Pos("|")) Finding(line + "a path text that is empty or holds a bar", text);
        CheckArguments(command, line, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckCommands(ParseScript(text), text);
    } catch (const EScriptError& e) {
        CheckRejection(e, text);
    } catch (const Exception& e) {
        Finding(e.ClassName().str() + " instead of EScriptError: " + e.Message.str(), text);
    } catch (const std::exception& e) {
        Finding(std::string("std::exception instead of EScriptError: ") + e.what(), text);
    } catch (...) {
        Finding("a non-exception thrown", text);
    }
    return 0;
}
