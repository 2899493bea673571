// The table of verbs against what is written apart from it: every verb is
// read by its own words, the README's command table writes every verb's
// usage and no other, and the fuzz dictionary holds every verb's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/script/Script.h"

namespace {

// A file that can't be opened fails the test but doesn't end it: the caller goes on with an empty
// text and so finds no usages or tokens.
std::string SourceFile(const std::string& path) {
    std::ifstream file(std::string(QV_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Arguments a verb takes, one sample for each form they have.
std::vector<std::string> SampleArguments(TScriptArgs args) {
    switch (args) {
    // One empty string and not an empty list, so that the verb is still read once, with nothing
    // but a space after its words.
    case TScriptArgs::None: return {""};
    case TScriptArgs::Name: return {"Button1"};
    case TScriptArgs::OptionalName: return {"", "Button1"};
    case TScriptArgs::Text: return {"some text"};
    case TScriptArgs::Path: return {"File|Exit"};
    case TScriptArgs::OptionalPath: return {"", "File|Exit"};
    case TScriptArgs::NameAndPath: return {"Button1 File|Exit"};
    case TScriptArgs::Key: return {"Ctrl+I"};
    case TScriptArgs::NameOrPoint: return {"Button1", "Button1 3 4"};
    case TScriptArgs::Point: return {"Button1 3 4"};
    case TScriptArgs::TwoPoints: return {"Button1 3 4 5 6"};
    case TScriptArgs::Milliseconds: return {"250"};
    case TScriptArgs::ShiftKeys: return {"Ctrl+Shift", "none"};
    }
    // Reached only by a value without a case above. A verb with no samples would pass its test
    // unread, so a new form of arguments needs a case here.
    return {};
}

// The code spans of the first column of the README's command table, with
// "\|" read as "|".
std::set<std::string> ReadmeUsages() {
    std::set<std::string> usages;
    std::istringstream lines(SourceFile("tests/e2e/README.md"));
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("| Command |")) {
            inTable = true;
            continue;
        }
        // Nothing counts before the header row, and the rule of dashes under it is passed over.
        // The first later line without a leading bar ends the table, so tables further down are
        // not read.
        if (!inTable || line.starts_with("|---")) continue;
        if (!line.starts_with("|")) break;
        std::string cell;
        // Starts behind the leading bar and stops at the next bare one. At an escaped bar the
        // index steps over the backslash first, so File\|Exit is added as File|Exit and does not
        // end the cell.
        for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
            cell += line[i];
        }
        // Each pass takes one span and looks for the next tick behind its end, so a cell may hold
        // several usages. Without a closing tick the length runs past the end, substr takes the
        // rest of the cell, and the loop stops.
        for (std::size_t open = cell.find('`'); open != std::string::npos;) {
            const std::size_t close = cell.find('`', open + 1);
            usages.insert(cell.substr(open + 1, close - open - 1));
            open = close == std::string::npos ? close : cell.find('`', close + 1);
        }
    }
    return usages;
}

// The quoted tokens of a libFuzzer dictionary.
std::set<std::string> DictionaryTokens(const std::string& path) {
    std::set<std::string> tokens;
    std::istringstream lines(SourceFile(path));
    // Only lines that open with a quote count, which leaves out comments and named entries. The
    // token ends at the last quote of the line and keeps its escapes and any trailing space.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("\"") && line.size() > 1) tokens.insert(line.substr(1, line.rfind('"') - 1));
    return tokens;
}

}  // namespace

TEST(ScriptVerbs, EveryVerbIsReadByItsOwnWordsInEachFormOfItsArguments) {
    for (const TScriptVerb& verb : ScriptVerbs())
        for (const std::string& arguments : SampleArguments(verb.Args)) {
            const std::string line = std::string(verb.Words) + " " + arguments;
            auto commands = ParseScript(line);
            // Ends the test on failure, since the first command is read next.
            ASSERT_EQ(commands.size(), 1u) << line;
            // Compares addresses, so a command has to point at the table's own entry and not at a
            // copy of it.
            EXPECT_EQ(commands[0].Verb, &verb) << line << " was read as " << commands[0].Verb->Words;
        }
}

TEST(ScriptVerbs, TheReadmeWritesEveryVerbsUsageAndNoOther) {
    std::set<std::string> usages;
    for (const TScriptVerb& verb : ScriptVerbs()) {
        usages.insert(std::string(verb.Usage));
        // These verbs have a second written form, with a point after the name, which the table
        // must list as well.
        if (verb.Args == TScriptArgs::NameOrPoint) usages.insert(std::string(verb.Usage) + " X Y");
    }
    const std::set<std::string> written = ReadmeUsages();
    std::vector<std::string> unwritten, unknown;
    // Both inputs are sorted sets, as set_difference needs. It is taken in both directions to name
    // what either side lacks.
    std::ranges::set_difference(usages, written, std::back_inserter(unwritten));
    std::ranges::set_difference(written, usages, std::back_inserter(unknown));
    EXPECT_EQ(unwritten, std::vector<std::string>{}) << "usages of verbs that the README does not write";
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "usages in the README of no verb";
}

TEST(ScriptVerbs, TheFuzzDictionaryHoldsEveryVerbsWords) {
    const std::set<std::string> tokens = DictionaryTokens("fuzz/script.dict");
    for (const TScriptVerb& verb : ScriptVerbs()) {
        const std::string words(verb.Words);
        // A token may end in a space that leads on to the arguments, and either spelling will do.
        EXPECT_TRUE(tokens.contains(words) || tokens.contains(words + " ")) << words;
    }
}
