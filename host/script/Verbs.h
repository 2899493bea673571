// The script language, one entry a verb (Verbs.cpp): the words that start
// its line, what follows them, how tests/e2e/README.md writes it, and the
// function that plays it. The reader reads a line by its verb's entry, the
// player plays a command by it, the fuzz target checks what was read
// against it, and a test holds the README's command table and the fuzz
// dictionary to it. A new verb is an entry there and its play function
// (and the README's row for it, and its words in the dictionary).
#pragma once

#include <span>
#include <string_view>

class TScriptPlayer;
struct TScriptCommand;

// What follows a verb's words on its line, and so which of a command's
// fields the reader fills.
enum class TScriptArgs {
    None,          // dump forms
    Name,          // focus NAME: Name
    OptionalName,  // dump bounds [NAME]: Name, or none
    Text,          // type TEXT, the rest of the line: Text
    Path,          // menu A|B: Path
    OptionalPath,  // dump menu [A|B]: Path, or none
    NameAndPath,   // popup NAME A|B: Name, Path
    Key,           // key Ctrl+I: Key
    NameOrPoint,   // click NAME, or click NAME X Y: Name, and From with AtPoint
    Point,         // move NAME X Y: Name, From
    TwoPoints,     // drag NAME X1 Y1 X2 Y2: Name, From, To
    Milliseconds,  // wait MS: Milliseconds
    ShiftKeys,     // hold Ctrl+Shift, or hold none: Held
};

struct TScriptVerb {
    // One word, or two ("dump columns"): a verb of two words is read when
    // its second word is there and what follows can start its arguments
    // (nothing for None, a word for those that start with a name);
    // otherwise the line is its first word's verb.
    std::string_view Words;
    TScriptArgs Args;
    // As the README's command table writes it; a NameOrPoint verb is
    // written with a name ("click NAME") and again with the point after it.
    std::string_view Usage;
    // What a line without its arguments lacks, for the reader's error
    // ("key needs a key, such as ..."), where the arguments are no name or
    // points, whose errors say it themselves.
    std::string_view Needs;
    // Puts the command's steps in the player's queue.
    void (*Play)(TScriptPlayer& player, const TScriptCommand& command);
};

std::span<const TScriptVerb> ScriptVerbs();

// Whether the arguments start with a control name, which the command's
// Name then holds.
bool TakesName(TScriptArgs args);
