#include "host/script/Script.h"

#include <charconv>
#include <utility>

RTL_PUBLISHED(EScriptError) {}

EScriptError::EScriptError(int line, const AnsiString& reason)
    : Exception(ShownWhole("line " + IntToStr(line) + ": " + reason)), Line(line) {}

namespace {
constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The first word and the rest, both trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    auto end = text.find_first_of(Blanks);
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

AnsiString Str(std::string_view text) { return AnsiString(std::string(text)); }

class TLineParser {
public:
    TLineParser(int line, std::string_view verb, std::string_view rest) : FLine(line), FVerb(verb), FRest(rest) {}

    TScriptCommand Parse() {
        if (FVerb == "menu") return WithPath(TScriptVerb::Menu, "a menu path");
        if (FVerb == "popup") return Popup();
        if (FVerb == "click") return Click(TScriptVerb::Click);
        if (FVerb == "dblclick") return Click(TScriptVerb::DblClick);
        if (FVerb == "middleclick") return Click(TScriptVerb::MiddleClick);
        if (FVerb == "key") return Key();
        if (FVerb == "type") return WithText(TScriptVerb::Type, "the text to type");
        if (FVerb == "focus") return WithName(TScriptVerb::Focus);
        if (FVerb == "activate") return WithName(TScriptVerb::Activate);
        if (FVerb == "node") return WithPath(TScriptVerb::Node, "a node path");
        if (FVerb == "row") return WithText(TScriptVerb::Row, "a row caption");
        if (FVerb == "hover") return Hover();
        if (FVerb == "move") return WithPoints(TScriptVerb::Move, 1);
        if (FVerb == "drag") return WithPoints(TScriptVerb::Drag, 2);
        if (FVerb == "dump") return Dump();
        if (FVerb == "screenshot") return WithText(TScriptVerb::Screenshot, "a file name");
        if (FVerb == "wait") return Wait();
        Fail("unknown command \"" + Str(FVerb) + "\"");
    }

private:
    [[noreturn]] void Fail(const AnsiString& reason) const { throw EScriptError(FLine, reason); }

    TScriptCommand Bare(TScriptVerb verb) const {
        TScriptCommand command;
        command.Line = FLine;
        command.Verb = verb;
        return command;
    }
    TScriptCommand WithName(TScriptVerb verb) const {
        auto [name, extra] = SplitWord(FRest);
        if (name.empty()) Fail(Str(FVerb) + " needs a control name");
        if (!extra.empty()) Fail(Str(FVerb) + " takes one control name, not \"" + Str(FRest) + "\"");
        TScriptCommand command = Bare(verb);
        command.Name = Str(name);
        return command;
    }
    TScriptCommand WithText(TScriptVerb verb, const char* what) const {
        if (FRest.empty()) Fail(Str(FVerb) + " needs " + what);
        TScriptCommand command = Bare(verb);
        command.Text = Str(FRest);
        return command;
    }
    TScriptCommand WithPath(TScriptVerb verb, const char* what) const {
        if (FRest.empty()) Fail(Str(FVerb) + " needs " + what);
        TScriptCommand command = Bare(verb);
        command.Path = SplitPath(FLine, FRest);
        return command;
    }

    TScriptCommand Popup() const {
        auto [name, path] = SplitWord(FRest);
        if (name.empty() || path.empty()) Fail("popup needs a control name and a menu path");
        TScriptCommand command = Bare(TScriptVerb::Popup);
        command.Name = Str(name);
        command.Path = SplitPath(FLine, path);
        return command;
    }

    TScriptCommand Key() const {
        if (FRest.empty()) Fail("key needs a key, such as Enter, Esc, Down or Ctrl+I");
        TShortCut key = TextToShortCut(Str(FRest));
        if (!key) Fail("unknown key \"" + Str(FRest) + "\"");
        TScriptCommand command = Bare(TScriptVerb::Key);
        command.Key = key;
        return command;
    }

    // "NAME", or "NAME X Y" for a click at a point.
    TScriptCommand Click(TScriptVerb verb) const {
        const std::string_view after = SplitWord(FRest).second;
        int number = 0;
        const bool point =
            !after.empty() && std::from_chars(after.data(), after.data() + after.size(), number).ec == std::errc();
        if (!point) return WithName(verb);
        TScriptCommand command = WithPoints(verb, 1);
        command.AtPoint = true;
        return command;
    }

    // "NAME X Y", or "NAME X1 Y1 X2 Y2" for two points.
    TScriptCommand WithPoints(TScriptVerb verb, int points) const {
        const char* usage = points == 1 ? " needs a control name and a point: NAME X Y"
                                        : " needs a control name and two points: NAME X1 Y1 X2 Y2";
        auto [name, rest] = SplitWord(FRest);
        if (name.empty()) Fail(Str(FVerb) + usage);
        std::vector<int> numbers;
        while (!rest.empty()) {
            auto [word, after] = SplitWord(rest);
            int value = 0;
            auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            if (error != std::errc() || end != word.data() + word.size())
                Fail(Str(FVerb) + " takes whole numbers for its points, not \"" + Str(word) + "\"");
            numbers.push_back(value);
            rest = after;
        }
        if (numbers.size() != static_cast<std::size_t>(2 * points)) Fail(Str(FVerb) + usage);
        TScriptCommand command = Bare(verb);
        command.Name = Str(name);
        command.From = {numbers[0], numbers[1]};
        if (points == 2) command.To = {numbers[2], numbers[3]};
        return command;
    }

    TScriptCommand Wait() const {
        int ms = 0;
        auto [end, error] = std::from_chars(FRest.data(), FRest.data() + FRest.size(), ms);
        if (FRest.empty() || error != std::errc() || end != FRest.data() + FRest.size() || ms < 0)
            Fail("wait needs a number of milliseconds, not \"" + Str(FRest) + "\"");
        TScriptCommand command = Bare(TScriptVerb::Wait);
        command.Milliseconds = ms;
        return command;
    }

    // "hover NAME" or "hover menu A|B".
    TScriptCommand Hover() {
        auto [first, rest] = SplitWord(FRest);
        if (first != "menu") return WithName(TScriptVerb::Hover);
        FRest = rest;
        return WithPath(TScriptVerb::HoverMenu, "a menu path after \"hover menu\"");
    }

    // "dump NAME", "dump actions", "dump forms", "dump menu [A|B]",
    // "dump columns NAME", "dump cursor", "dump clipboard", "dump popup",
    // "dump bounds [NAME]", "dump selection".
    TScriptCommand Dump() {
        auto [first, rest] = SplitWord(FRest);
        if (first == "bounds" && rest.empty()) return Bare(TScriptVerb::DumpBounds);
        if (first == "bounds") {
            FRest = rest;
            return WithName(TScriptVerb::DumpBounds);
        }
        if (first == "actions" && rest.empty()) return Bare(TScriptVerb::DumpActions);
        if (first == "forms" && rest.empty()) return Bare(TScriptVerb::DumpForms);
        if (first == "cursor" && rest.empty()) return Bare(TScriptVerb::DumpCursor);
        if (first == "popup" && rest.empty()) return Bare(TScriptVerb::DumpPopup);
        if (first == "columns" && !rest.empty()) {
            FRest = rest;
            return WithName(TScriptVerb::DumpColumns);
        }
        if (first == "clipboard" && rest.empty()) return Bare(TScriptVerb::DumpClipboard);
        if (first == "selection" && rest.empty()) return Bare(TScriptVerb::DumpSelection);
        if (first != "menu") return WithName(TScriptVerb::Dump);
        if (rest.empty()) return Bare(TScriptVerb::DumpMenu);
        FRest = rest;
        return WithPath(TScriptVerb::DumpMenu, "a menu path");
    }

    int FLine;
    std::string_view FVerb;
    std::string_view FRest;
};
}  // namespace

std::vector<AnsiString> SplitPath(int line, std::string_view path) {
    std::vector<AnsiString> texts;
    const std::string_view whole = path;
    for (;;) {
        auto bar = path.find('|');
        std::string_view text = Trim(path.substr(0, bar));
        if (text.empty()) throw EScriptError(line, "empty text in the path \"" + Str(whole) + "\"");
        texts.push_back(Str(text));
        if (bar == std::string_view::npos) return texts;
        path.remove_prefix(bar + 1);
    }
}

std::vector<TScriptCommand> ParseScript(std::string_view text) {
    std::vector<TScriptCommand> commands;
    int line = 0;
    while (!text.empty()) {
        ++line;
        auto end = text.find('\n');
        std::string_view content = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (content.empty() || content.front() == '#') continue;
        auto [verb, rest] = SplitWord(content);
        commands.push_back(TLineParser(line, verb, rest).Parse());
    }
    return commands;
}
