/*
 * Reads script text into commands without carrying any of them out. ParseScript cuts the text into
 * lines, FindVerb matches the opening words against the verb table, and TLineParser reads the
 * remainder as the verb's Args demands. The first bad line throws, so the caller gets either the
 * whole script or nothing. Parsing works on views into the caller's text, while the commands hold
 * copies of their texts and a pointer to the verb's table entry.
 */
#include "host/script/Script.h"

#include <charconv>
#include <utility>

RTL_PUBLISHED(EScriptError) {}

EScriptError::EScriptError(int line, const AnsiString& reason)
    : Exception(ShownWhole("line " + IntToStr(line) + ": " + reason)), Line(line) {}

namespace {
// "\r" counts as a blank so that lines ending in "\r\n" lose it; "\n" is missing because
// ParseScript has already cut there.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(Blanks);
    // For text that is all blanks, substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The first word and the rest, both trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Expects text without leading blanks, since one would make the first word empty. "a  b c"
    // splits into "a" and "b c".
    auto end = text.find_first_of(Blanks);
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

AnsiString Str(std::string_view text) { return AnsiString(std::string(text)); }

// The verb of a line whose first word is `first`, and what follows its
// words (see TScriptVerb::Words); null when no verb starts so.
std::pair<const TScriptVerb*, std::string_view> FindVerb(std::string_view first, std::string_view rest) {
    auto [second, after] = SplitWord(rest);
    const TScriptVerb* oneWord = nullptr;
    for (const TScriptVerb& verb : ScriptVerbs()) {
        auto [verbFirst, verbSecond] = SplitWord(verb.Words);
        if (verbFirst != first) continue;
        if (verbSecond.empty()) {
            // Only remembered, since a longer verb further on may fit better; the order of
            // one-word and two-word verbs in the table therefore does not matter.
            oneWord = &verb;
            continue;
        }
        // A two-word verb is chosen only if it can take what follows: nothing for None, something
        // when a name is needed. With verbs "v" and "v w", where "v w" takes no argument, "v w"
        // picks the second, but "v w x" falls back to "v" with "w x" as its argument.
        const bool canStart = verb.Args == TScriptArgs::None ? after.empty() : !TakesName(verb.Args) || !after.empty();
        if (verbSecond == second && canStart) return {&verb, after};
    }
    // The one-word verb gets the whole rest, second word included.
    return {oneWord, rest};
}

// Reads the arguments of one line's verb. Errors name the verb by its
// first word, as a person reads the line.
class TLineParser {
public:
    // Holds views and a reference, no copies, so the script text and the verb must outlive the
    // parser.
    TLineParser(int line, std::string_view first, const TScriptVerb& verb, std::string_view rest)
        : FLine(line), FFirstWord(first), FVerb(verb), FRest(rest) {}

    TScriptCommand Parse() const {
        switch (FVerb.Args) {
        // The one kind that leaves the switch by break; the check below it then refuses any
        // leftover text.
        case TScriptArgs::None: break;
        case TScriptArgs::Name: return WithName();
        case TScriptArgs::OptionalName: return FRest.empty() ? Bare() : WithName();
        case TScriptArgs::Text: return WithText();
        case TScriptArgs::Path: return WithPath(FRest);
        case TScriptArgs::OptionalPath: return FRest.empty() ? Bare() : WithPath(FRest);
        case TScriptArgs::NameAndPath: return WithNameAndPath();
        case TScriptArgs::Key: return Key();
        case TScriptArgs::NameOrPoint: return Click();
        case TScriptArgs::Point: return WithPoints(1);
        case TScriptArgs::TwoPoints: return WithPoints(2);
        case TScriptArgs::Milliseconds: return Wait();
        case TScriptArgs::ShiftKeys: return ShiftKeys();
        }
        if (!FRest.empty()) Fail(Str(FFirstWord) + " takes nothing after it, not \"" + Str(FRest) + "\"");
        return Bare();
    }

private:
    [[noreturn]] void Fail(const AnsiString& reason) const { throw EScriptError(FLine, reason); }

    // The readers build on this, so a command has its line and verb set whatever its arguments
    // are.
    TScriptCommand Bare() const {
        TScriptCommand command;
        command.Line = FLine;
        command.Verb = &FVerb;
        return command;
    }
    [[noreturn]] void FailNeeds() const { Fail(Str(FFirstWord) + " needs " + Str(FVerb.Needs)); }

    TScriptCommand WithName() const {
        auto [name, extra] = SplitWord(FRest);
        if (name.empty()) Fail(Str(FFirstWord) + " needs a control name");
        if (!extra.empty()) Fail(Str(FFirstWord) + " takes one control name, not \"" + Str(FRest) + "\"");
        TScriptCommand command = Bare();
        command.Name = Str(name);
        return command;
    }
    TScriptCommand WithText() const {
        if (FRest.empty()) FailNeeds();
        TScriptCommand command = Bare();
        // Blanks inside the text are kept; only those at its ends were trimmed before.
        command.Text = Str(FRest);
        return command;
    }
    // Takes the path as a parameter because WithNameAndPath passes just the part after the name.
    TScriptCommand WithPath(std::string_view path) const {
        if (path.empty()) FailNeeds();
        TScriptCommand command = Bare();
        command.Path = SplitPath(FLine, path);
        return command;
    }

    TScriptCommand WithNameAndPath() const {
        auto [name, path] = SplitWord(FRest);
        if (name.empty() || path.empty()) FailNeeds();
        TScriptCommand command = WithPath(path);
        command.Name = Str(name);
        return command;
    }

    TScriptCommand Key() const {
        if (FRest.empty()) FailNeeds();
        TShortCut key = TextToShortCut(Str(FRest));
        // A zero shortcut is TextToShortCut's way of saying it did not recognise the text.
        if (!key) Fail("unknown key \"" + Str(FRest) + "\"");
        TScriptCommand command = Bare();
        command.Key = key;
        return command;
    }

    // "NAME", or "NAME X Y" for a click at a point.
    TScriptCommand Click() const {
        const std::string_view after = SplitWord(FRest).second;
        // A number after the name, whether in range or not, is a point.
        int number = 0;
        // Only invalid_argument means that no number follows. A number too big for an int still
        // goes to WithPoints, which reports the range, where WithName would complain of an extra
        // name.
        if (after.empty() ||
            std::from_chars(after.data(), after.data() + after.size(), number).ec == std::errc::invalid_argument)
            return WithName();
        TScriptCommand command = WithPoints(1);
        command.AtPoint = true;
        return command;
    }

    // "NAME X Y", or "NAME X1 Y1 X2 Y2" for two points.
    TScriptCommand WithPoints(int points) const {
        const char* usage = points == 1 ? " needs a control name and a point: NAME X Y"
                                        : " needs a control name and two points: NAME X1 Y1 X2 Y2";
        auto [name, rest] = SplitWord(FRest);
        if (name.empty()) Fail(Str(FFirstWord) + usage);
        std::vector<int> numbers;
        // Reads all the words before counting them, so a word that is no number is reported ahead
        // of a wrong count.
        while (!rest.empty()) {
            auto [word, after] = SplitWord(rest);
            int value = 0;
            auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            // from_chars stops at the first character that does not fit, so "12px" reads as 12;
            // comparing the end is what refuses it.
            if (error == std::errc::invalid_argument || end != word.data() + word.size())
                Fail(Str(FFirstWord) + " takes whole numbers for its points, not \"" + Str(word) + "\"");
            // On overflow from_chars leaves value at 0, which is within range, so the error code
            // has to be tested as well.
            if (error == std::errc::result_out_of_range || value < -MaxPointOffset || value > MaxPointOffset)
                Fail(Str(FFirstWord) + " takes coordinates from " + IntToStr(-MaxPointOffset) + " to " +
                     IntToStr(MaxPointOffset) + ", not \"" + Str(word) + "\"");
            numbers.push_back(value);
            rest = after;
        }
        // Guards the indexing below: exactly two numbers for one point, four for two.
        if (numbers.size() != static_cast<std::size_t>(2 * points)) Fail(Str(FFirstWord) + usage);
        TScriptCommand command = Bare();
        command.Name = Str(name);
        command.From = {numbers[0], numbers[1]};
        if (points == 2) command.To = {numbers[2], numbers[3]};
        return command;
    }

    TScriptCommand Wait() const {
        int ms = 0;
        auto [end, error] = std::from_chars(FRest.data(), FRest.data() + FRest.size(), ms);
        // "250ms" fails on the end test and "-5" on the sign, while 0 is accepted.
        if (FRest.empty() || error != std::errc() || end != FRest.data() + FRest.size() || ms < 0)
            Fail(Str(FFirstWord) + " needs " + Str(FVerb.Needs) + ", not \"" + Str(FRest) + "\"");
        TScriptCommand command = Bare();
        command.Milliseconds = ms;
        return command;
    }

    // "Ctrl+Shift", "Alt", ... or "none".
    TScriptCommand ShiftKeys() const {
        if (FRest.empty()) FailNeeds();
        TScriptCommand command = Bare();
        // Held stays empty here. The word has to stand alone: "none+Ctrl" reaches the loop and
        // fails there.
        if (FRest == "none") return command;
        std::string_view rest = FRest;
        while (!rest.empty()) {
            const auto plus = rest.find('+');
            const std::string_view name = rest.substr(0, plus);
            // Names must match exactly, case included, and blanks around the plus are not removed,
            // so "Ctrl + Shift" is refused.
            if (name == "Ctrl") command.Held << ssCtrl;
            else if (name == "Shift") command.Held << ssShift;
            else if (name == "Alt") command.Held << ssAlt;
            else Fail(Str(FFirstWord) + " needs " + Str(FVerb.Needs) + ", not \"" + Str(FRest) + "\"");
            rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
            // After "Ctrl+" the rest is empty and the loop would end as if the list were complete;
            // this catches the dangling plus.
            if (plus != std::string_view::npos && rest.empty())
                Fail(Str(FFirstWord) + " needs " + Str(FVerb.Needs) + ", not \"" + Str(FRest) + "\"");
        }
        return command;
    }

    int FLine;
    std::string_view FFirstWord;
    // Bare puts this object's address into the command, so it must be the table's own entry and
    // not a copy.
    const TScriptVerb& FVerb;
    std::string_view FRest;
};
}  // namespace

std::vector<AnsiString> SplitPath(int line, std::string_view path) {
    std::vector<AnsiString> texts;
    // Kept for the message, because path shrinks with each round.
    const std::string_view whole = path;
    for (;;) {
        auto bar = path.find('|');
        std::string_view text = Trim(path.substr(0, bar));
        // Catches "A||B" as well as "A|", where an empty text remains after the last bar, and an
        // empty path.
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
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // the script's own lines, from 1.
        ++line;
        auto end = text.find('\n');
        std::string_view content = Trim(text.substr(0, end));
        // A last line without a break has to clear the text outright: npos + 1 wraps to 0, which
        // would remove nothing and loop for ever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // "#" starts a comment only as the first non-blank character; further along it is part of
        // the arguments.
        if (content.empty() || content.front() == '#') continue;
        auto [first, rest] = SplitWord(content);
        auto [verb, args] = FindVerb(first, rest);
        if (!verb) throw EScriptError(line, "unknown command \"" + Str(first) + "\"");
        commands.push_back(TLineParser(line, first, *verb, args).Parse());
    }
    return commands;
}
