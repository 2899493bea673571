// Scripts that play a user's input, one command a line:
//
//   # a comment: a line whose first non-blank character is #
//   menu Component|Install Packages...
//   popup TreeView1 Refresh
//   click OkButton          dblclick ListView1      dblclick ListView1 170 8  (at a point)
//   middleclick PathEdit    middleclick PathEdit 40 10   (pastes the primary selection)
//   key Ctrl+I              type some text
//   focus PathEdit          hover ToolButton3       hover menu Help|About...
//   activate OrderForm      (a click on another window: it becomes the active one)
//   node Root|Child         row Caption
//   move ListView1 170 8    drag ListView1 170 8 250 8   (points from the control's top left)
//   dump NAME               dump actions    dump menu View    dump forms
//   dump columns ListView1  dump cursor     dump clipboard    dump popup
//   dump bounds             dump bounds QueryEdit   (the active form's, a control's)
//   dump selection          (the primary selection, as dump clipboard)
//   screenshot out.png
//   wait 1000               (the IDE's timers due within that many milliseconds fire)
//
// Menu and node paths are texts joined by "|", menu captions without the
// "&" of their access letters; blanks around each text are not compared.
#pragma once

#include <string_view>
#include <vector>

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

enum class TScriptVerb {
    Menu,       // Path: the items from the menu bar down
    Popup,      // Name: the control; Path: the items of its popup menu
    Click,      // Name; with AtPoint, From
    DblClick,   // Name; with AtPoint, From
    MiddleClick,  // Name; with AtPoint, From
    Key,        // Key
    Type,       // Text
    Focus,      // Name
    Activate,   // Name: the form
    Node,       // Path: node texts from a root node down
    Row,        // Text: the row's caption
    Hover,      // Name
    HoverMenu,  // Path
    Move,       // Name; From: the point on it
    Drag,       // Name; From and To: the points on it
    Dump,       // Name
    DumpActions,
    DumpMenu,  // Path; empty: the menu bar
    DumpForms,
    DumpColumns,  // Name: the list view
    DumpCursor,
    DumpClipboard,
    DumpSelection,
    DumpPopup,
    DumpBounds,  // Name: the control; empty: the active form
    Screenshot,  // Text: the file
    Wait,        // Milliseconds
};

struct TScriptCommand {
    int Line = 0;
    TScriptVerb Verb = TScriptVerb::Dump;
    AnsiString Name;
    AnsiString Text;
    std::vector<AnsiString> Path;
    TShortCut Key = TShortCut(0);
    int Milliseconds = 0;
    TPoint From;  // from the control's top left corner
    TPoint To;
    bool AtPoint = false;  // a click at From rather than in the middle
};

// Raises EScriptError for the first line that is no command: an unknown
// command, a missing or extra argument, an unknown key.
std::vector<TScriptCommand> ParseScript(std::string_view text);

// "A|B|C" as its texts, blanks around each removed; raises EScriptError
// (for `line`) when a text is empty.
std::vector<AnsiString> SplitPath(int line, std::string_view path);
