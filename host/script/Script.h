// Scripts that play a user's input, one command a line:
//
//   # a comment: a line whose first non-blank character is #
//   menu Component|Install Packages...
//   click OkButton
//   dump TreeView1
//
// The verbs are those of ScriptVerbs() (Verbs.h); tests/e2e/README.md says
// what each does. Menu and node paths are texts joined by "|", menu
// captions without the "&" of their access letters; blanks around each
// text are not compared.
#pragma once

#include <string_view>
#include <vector>

#include "host/script/Verbs.h"
#include "rtl/SysUtils.h"
#include "vcl/Controls.h"

// A script line that cannot be carried out: its message is "line N: reason",
// shown whole (ShownWhole), since reasons quote the script's own bytes.
class EScriptError : public Exception {
    RTL_CLASS(EScriptError, Exception)
public:
    EScriptError(int line, const AnsiString& reason);
    EScriptError(const EScriptError&) = default;
    int Line;
};

// How far a point of a script may lie from its control's top left corner,
// either way: a point farther off is on no screen, and adding it to where
// the control is could overflow.
constexpr int MaxPointOffset = 32767;

// A line read: its verb and the arguments the verb's TScriptArgs name.
struct TScriptCommand {
    int Line = 0;
    const TScriptVerb* Verb = nullptr;  // an entry of ScriptVerbs()
    AnsiString Name;
    AnsiString Text;
    std::vector<AnsiString> Path;
    TShortCut Key = TShortCut(0);
    int Milliseconds = 0;
    TPoint From;  // from the control's top left corner, within MaxPointOffset
    TPoint To;
    bool AtPoint = false;  // a click at From rather than in the middle
    TShiftState Held;      // the shift keys `hold` holds down
};

// Raises EScriptError for the first line that is no command: an unknown
// command, a missing or extra argument, an unknown key, a point off any
// screen.
std::vector<TScriptCommand> ParseScript(std::string_view text);

// "A|B|C" as its texts, blanks around each removed; raises EScriptError
// (for `line`) when a text is empty.
std::vector<AnsiString> SplitPath(int line, std::string_view path);
