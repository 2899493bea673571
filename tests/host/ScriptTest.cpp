/*
 * Checks how ParseScript turns script text into commands and how it refuses bad ones. Small
 * helpers parse a single line and bring its verb and path into a form that compares easily; the
 * tests then look at the fields which that verb fills in, such as Name, Path, Text, Key or the
 * points. Nothing is played, so control names needn't belong to real controls. The last test holds
 * each refusal to its exact message and line number.
 */
#include <gtest/gtest.h>

#include "host/script/Script.h"

namespace {
// Parses a line that should give exactly one command. A wrong count is reported without stopping,
// as an ASSERT can't be used in a function that returns a value; the empty command returned then
// keeps front() off an empty vector.
TScriptCommand One(const char* line) {
    auto commands = ParseScript(line);
    EXPECT_EQ(commands.size(), 1u) << line;
    return commands.empty() ? TScriptCommand{} : commands.front();
}

// The words of the command's verb.
std::string_view Words(const TScriptCommand& command) { return command.Verb ? command.Verb->Words : "(no verb)"; }

// Copies the path into standard strings, so that it can be compared with a plain list.
std::vector<std::string> Texts(const std::vector<AnsiString>& path) {
    std::vector<std::string> texts;
    for (const auto& t : path) texts.push_back(t.str());
    return texts;
}
}  // namespace

TEST(Script, ReadsEveryCommandWithItsArguments) {
    // The verb ends at the first blank and the path splits at the bars alone, so blanks within a
    // menu text survive.
    auto menu = One("menu Property Filter|Preset Filters...|Simple properties");
    EXPECT_EQ(Words(menu), "menu");
    EXPECT_EQ(Texts(menu.Path),
              (std::vector<std::string>{"Property Filter", "Preset Filters...", "Simple properties"}));

    // The first word after the verb is the control and the rest is the path.
    auto popup = One("popup TreeView1 Refresh");
    EXPECT_EQ(Words(popup), "popup");
    EXPECT_EQ(popup.Name.str(), "TreeView1");
    EXPECT_EQ(Texts(popup.Path), (std::vector<std::string>{"Refresh"}));

    EXPECT_EQ(Words(One("click OkButton")), "click");
    EXPECT_EQ(Words(One("dblclick ListView1")), "dblclick");
    EXPECT_EQ(Words(One("focus PathEdit")), "focus");
    EXPECT_EQ(One("activate OrderForm").Name.str(), "OrderForm");
    EXPECT_EQ(One("key Ctrl+I").Key, ShortCut('I', TShiftState{ssCtrl}));
    EXPECT_EQ(One("key Esc").Key, VK_ESCAPE);
    EXPECT_EQ(One("key Shift+Tab").Key, ShortCut(VK_TAB, TShiftState{ssShift}));
    // The text is taken as it stands: the two blanks before the c aren't merged into one.
    EXPECT_EQ(One("type a b  c").Text.str(), "a b  c");
    EXPECT_EQ(Texts(One("node TApplication* IdeHost|Components").Path),
              (std::vector<std::string>{"TApplication* IdeHost", "Components"}));
    EXPECT_EQ(One("row Name").Text.str(), "Name");
    EXPECT_EQ(Words(One("hover ToolButton3")), "hover");
    // The two-word verb wins over plain hover, which would otherwise look for a control called
    // "menu Help|About".
    auto hoverMenu = One("hover menu Help|About");
    EXPECT_EQ(Words(hoverMenu), "hover menu");
    EXPECT_EQ(Texts(hoverMenu.Path), (std::vector<std::string>{"Help", "About"}));
    EXPECT_EQ(One("dump TreeView1").Name.str(), "TreeView1");
    EXPECT_EQ(Words(One("dump actions")), "dump actions");
    EXPECT_EQ(Words(One("dump forms")), "dump forms");
    EXPECT_EQ(Words(One("dump clipboard")), "dump clipboard");
    // The path is optional here, unlike for menu and hover menu, which are refused without one.
    EXPECT_TRUE(One("dump menu").Path.empty());
    EXPECT_EQ(Texts(One("dump menu View").Path), (std::vector<std::string>{"View"}));
    EXPECT_EQ(One("screenshot shots/main.png").Text.str(), "shots/main.png");
    EXPECT_EQ(One("wait 1500").Milliseconds, 1500);
    EXPECT_EQ(Words(One("idle")), "idle");
}

TEST(Script, ReadsThePointsOfPointerCommands) {
    auto move = One("move ListView1 172 -3");
    EXPECT_EQ(Words(move), "move");
    EXPECT_EQ(move.Name.str(), "ListView1");
    EXPECT_EQ(move.From, (TPoint{172, -3}));
    // Both ends of the allowed range are themselves allowed; one step further, such as 32768, is
    // refused in the last test.
    EXPECT_EQ(One("move ListView1 -32767 32767").From, (TPoint{-32767, 32767}));
    // Two blanks between the points count as one separator, so the four numbers still pair up as
    // 2,100 and 62,100.
    auto drag = One("drag Splitter1 2 100  62 100");
    EXPECT_EQ(Words(drag), "drag");
    EXPECT_EQ(drag.From, (TPoint{2, 100}));
    EXPECT_EQ(drag.To, (TPoint{62, 100}));
    auto fit = One("dblclick ListView1 172 10");
    EXPECT_EQ(Words(fit), "dblclick");
    // AtPoint tells a command with a point from one without. It is needed because a point of 0,0
    // could not be told from a missing one by From alone.
    EXPECT_TRUE(fit.AtPoint);
    EXPECT_EQ(fit.From, (TPoint{172, 10}));
    EXPECT_FALSE(One("click OkButton").AtPoint);
    auto columns = One("dump columns ListView1");
    EXPECT_EQ(Words(columns), "dump columns");
    EXPECT_EQ(columns.Name.str(), "ListView1");
    EXPECT_EQ(Words(One("dump cursor")), "dump cursor");
    EXPECT_EQ(Words(One("dump popup")), "dump popup");
    EXPECT_EQ(Words(One("dump bounds")), "dump bounds");
    EXPECT_TRUE(One("dump bounds").Name.IsEmpty());
    EXPECT_EQ(One("dump bounds QueryEdit").Name.str(), "QueryEdit");
    EXPECT_EQ(Words(One("dump selection")), "dump selection");
    auto middle = One("middleclick PathEdit 40 10");
    EXPECT_EQ(Words(middle), "middleclick");
    EXPECT_TRUE(middle.AtPoint);
    EXPECT_EQ(middle.From, (TPoint{40, 10}));
    EXPECT_FALSE(One("middleclick PathEdit").AtPoint);
    EXPECT_EQ(One("key Apps").Key, VK_APPS);
    EXPECT_EQ(One("key Shift+F10").Key, ShortCut(VK_F10, TShiftState{ssShift}));
    // A control may still be called so.
    EXPECT_EQ(One("dump columns").Name.str(), "columns");
}

TEST(Script, SkipsCommentsAndBlankLinesAndCountsEveryLine) {
    auto commands = ParseScript("# start\r\n\r\n   dump forms  \r\n\t# indented comment\nclick OkButton\n");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].Line, 3);
    EXPECT_EQ(Words(commands[0]), "dump forms");
    EXPECT_EQ(commands[1].Line, 5);
    EXPECT_EQ(commands[1].Name.str(), "OkButton");
}

TEST(Script, PathTextsLoseTheBlanksAroundThem) {
    EXPECT_EQ(Texts(One("node TTimer* | Objects ").Path), (std::vector<std::string>{"TTimer*", "Objects"}));
}

TEST(Script, HoldReadsTheShiftKeysOrNone) {
    const struct {
        const char* Line;
        TShiftState Held;
    } cases[] = {{"hold Ctrl+Shift", {ssCtrl, ssShift}}, {"hold Alt", {ssAlt}}, {"hold none", {}}};
    // The word none gives an empty set. A bare "hold" is an error instead, so keys aren't released
    // by leaving the argument out.
    for (const auto& c : cases) EXPECT_EQ(One(c.Line).Held, c.Held) << c.Line;
    EXPECT_EQ(Words(One("pick right IdeMainWindow.ToolBar1 3 4")), "pick right");
    // The dot belongs to the name: the parser keeps a qualified name whole and doesn't split it.
    EXPECT_EQ(One("pick right IdeMainWindow.ToolBar1 3 4").Name.str(), "IdeMainWindow.ToolBar1");
}

TEST(Script, NamesTheLineAndTheReasonOfABadCommand) {
    // Pairs of a line and its full message. The entry with a NUL passes its length, 8, because a
    // string built from a plain literal would end at the NUL; its literal is split so that the 2
    // isn't read as part of the octal escape. Quoted control characters show as # and their code,
    // so a tab becomes #9, and a byte that isn't valid UTF-8 becomes the replacement character.
    // The carriage return ending a line is dropped before quoting.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"frobnicate X", "line 2: unknown command \"frobnicate\""},
        {"click", "line 2: click needs a control name"},
        {"click A B", "line 2: click takes one control name, not \"A B\""},
        {"menu", "line 2: menu needs a menu path"},
        {"menu File||Exit", "line 2: empty text in the path \"File||Exit\""},
        {"popup TreeView1", "line 2: popup needs a control name and a menu path"},
        {"key", "line 2: key needs a key, such as Enter, Esc, Down or Ctrl+I"},
        {"key Ctrl+Banana", "line 2: unknown key \"Ctrl+Banana\""},
        {"type", "line 2: type needs the text to type"},
        {"hover menu", "line 2: hover needs a menu path after \"hover menu\""},
        {"dump", "line 2: dump needs a control name"},
        {"screenshot", "line 2: screenshot needs a file name"},
        {"wait", "line 2: wait needs a number of milliseconds, not \"\""},
        {"wait soon", "line 2: wait needs a number of milliseconds, not \"soon\""},
        {"wait -5", "line 2: wait needs a number of milliseconds, not \"-5\""},
        {"idle now", "line 2: idle takes nothing after it, not \"now\""},
        {"hold", "line 2: hold needs the shift keys to hold, such as Ctrl+Shift, or none"},
        {"hold Ctrl+", "line 2: hold needs the shift keys to hold, such as Ctrl+Shift, or none, not \"Ctrl+\""},
        {"hold Ctrl+Meta", "line 2: hold needs the shift keys to hold, such as Ctrl+Shift, or none, not \"Ctrl+Meta\""},
        {"move", "line 2: move needs a control name and a point: NAME X Y"},
        {"move ListView1 3", "line 2: move needs a control name and a point: NAME X Y"},
        {"move ListView1 3 4 5", "line 2: move needs a control name and a point: NAME X Y"},
        {"move ListView1 3 x4", "line 2: move takes whole numbers for its points, not \"x4\""},
        {"drag Splitter1 1 2 3", "line 2: drag needs a control name and two points: NAME X1 Y1 X2 Y2"},
        {"drag Splitter1 1 2 3 4.5", "line 2: drag takes whole numbers for its points, not \"4.5\""},
        {"click A 3", "line 2: click needs a control name and a point: NAME X Y"},
        // A point on no screen, which added to a control's corner could
        // overflow: beyond the bound, and beyond an int.
        {"move ListView1 2147483647 10", "line 2: move takes coordinates from -32767 to 32767, not \"2147483647\""},
        {"move ListView1 3 -32768", "line 2: move takes coordinates from -32767 to 32767, not \"-32768\""},
        {"drag Splitter1 1 2 32768 4", "line 2: drag takes coordinates from -32767 to 32767, not \"32768\""},
        {"click A 99999999999 3", "line 2: click takes coordinates from -32767 to 32767, not \"99999999999\""},
        {"dblclick A 3 -99999999999", "line 2: dblclick takes coordinates from -32767 to 32767, not \"-99999999999\""},
        {"dump cursor now", "line 2: dump takes one control name, not \"cursor now\""},
        // What a reason quotes shows whole: a NUL cut the message short.
        {std::string("wait 1\0"
                     "2",
                     8),
         "line 2: wait needs a number of milliseconds, not \"1#02\""},
        {"click A\tB\r", "line 2: click takes one control name, not \"A#9B\""},
        {"\xFF\x01", "line 2: unknown command \"\xEF\xBF\xBD#1\""},
    };
    for (const auto& [line, message] : bad) {
        try {
            // The bad line stands between two good ones, so a parser that counted from 0, or
            // reported the first or last line, would not arrive at 2.
            ParseScript("dump forms\n" + line + "\ndump forms\n");
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << line << " was taken";
        } catch (const EScriptError& e) {
            EXPECT_EQ(e.Message.str(), message);
            // The number is also kept as a field of its own, and has to agree with the one in the
            // message.
            EXPECT_EQ(e.Line, 2);
        }
    }
}
