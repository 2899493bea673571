#include "host/script/Verbs.h"

#include <memory>

#include "host/script/Dumps.h"
#include "host/script/Lookup.h"
#include "host/script/ScriptPlayer.h"
#include "vcl/ControlsAt.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/TreeView.h"

namespace {
using TKind = TInputMessage::TKind;

// Idle work that has not ended after so many passes of the loop never will:
// a search of a million nodes, its slices doubling, ends in 16.
constexpr int MaxIdlePasses = 10000;

void Post(TKind kind, TComponent* target, int x = 0, int y = 0) { InputQueue().Post(InputMessage(kind, target, x, y)); }

void PostItem(TKind kind, TComponent* target, TPersistent* item) { InputQueue().Post(ItemMessage(kind, target, item)); }

// The character a key types without Ctrl or Alt, or 0.
char TypedCharacter(TShortCut key) {
    if (key & (scCtrl | scAlt)) return 0;
    char c = static_cast<char>(key & 0xFF);
    if (c == VK_SPACE || (c >= '0' && c <= '9')) return c;
    if (c >= 'A' && c <= 'Z') return key & scShift ? c : static_cast<char>(c - 'A' + 'a');
    return 0;
}

void PostKey(TShortCut key) {
    TShiftState shift;
    if (key & scShift) shift << ssShift;
    if (key & scCtrl) shift << ssCtrl;
    if (key & scAlt) shift << ssAlt;
    InputQueue().Post(KeyMessage(nullptr, static_cast<std::uint16_t>(key & 0xFF), shift.Bits()));
    // A key that types a character types it too, as a keyboard does.
    if (char c = TypedCharacter(key)) InputQueue().Post(TextMessage(AnsiString(std::string(1, c))));
}

AnsiString Quoted(const AnsiString& text) { return "\"" + text + "\""; }

TCustomForm& ActiveForm() {
    TCustomForm* form = Screen->GetActiveForm();
    if (!form) throw EScriptTarget("no window is active");
    return *form;
}

// A control the pointer can reach: showing and enabled.
TControl& Usable(TControl& control) {
    if (!control.IsShowing()) throw EScriptTarget(control.GetName() + " is not showing");
    if (!control.IsEnabledChain()) throw EScriptTarget(control.GetName() + " is disabled");
    return control;
}

TMenuItem& Enabled(TMenuItem& item, const std::vector<AnsiString>& path) {
    if (!item.GetEnabled()) throw EScriptTarget("menu item " + Quoted(JoinPath(path, path.size())) + " is disabled");
    return item;
}

// A point given from a control's top left corner, on the desktop.
TPoint OnDesktop(const TControl& control, TPoint point) {
    const TRect bounds = control.ScreenRect();
    return {bounds.Left + point.X, bounds.Top + point.Y};
}

AnsiString MainMenuName(const TCustomForm& form) { return "the main menu of " + FormText(form); }

std::vector<AnsiString> Prefix(const std::vector<AnsiString>& path, std::size_t count) {
    return {path.begin(), path.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The plays, a function a verb. A step's lambda may keep a reference to
// the command: the player holds its commands as long as it plays them.

// Every item on the way is chosen, as opening it does; one a step, so each
// sees what the one before changed.
void PlayMenu(TScriptPlayer& player, const TScriptCommand& c) {
    for (std::size_t level = 1; level <= c.Path.size(); ++level)
        player.Then([path = Prefix(c.Path, level)] {
            TCustomForm& form = ActiveForm();
            Post(TKind::imChooseMenu, &Enabled(FindMenuItem(MainMenuOf(form), path, MainMenuName(form)), path));
        });
}

void PlayPopup(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TControl& control = Usable(FindControl(ActiveForm(), c.Name));
        Post(TKind::imRightClick, &control, control.GetWidth() / 2, control.GetHeight() / 2);
    });
    player.Then([&c] {
        TPopupMenu* menu = TPopupMenu::OpenMenu();
        if (!menu) throw EScriptTarget(c.Name + " opened no popup menu");
        Post(TKind::imChooseMenu,
             &Enabled(FindMenuItem(*menu->GetItems(), c.Path, "the popup menu of " + c.Name), c.Path));
    });
}

// Where a click on the control lands, on the desktop: the command's point
// from its top left corner, or its middle.
TPoint ClickPoint(const TControl& control, const TScriptCommand& c) {
    return OnDesktop(control, c.AtPoint ? c.From : TPoint{control.GetWidth() / 2, control.GetHeight() / 2});
}

// What the control hears of the pointer at a point of the desktop, as the
// window would tell it, with the keys held.
void PostOnDesktop(TKind kind, TControl& control, TPoint at, TShiftState held = {}) {
    const TPoint origin = control.ClientOrigin();
    TInputMessage message = InputMessage(kind, &control, at.X - origin.X, at.Y - origin.Y);
    message.Shift = held.Bits();
    InputQueue().Post(message);
}

// In the middle, or at a point through the window's tracking of the mouse
// when there is a window.
void PlayClicks(TScriptPlayer& player, const TScriptCommand& c, int clicks) {
    player.Then([&player, &c, clicks] {
        TControl& control = Usable(FindControl(ActiveForm(), c.Name));
        const TPoint at = ClickPoint(control, c);
        if (TScriptDisplay* display = player.Display(); c.AtPoint && display) {
            display->MovePointer(at);
            for (int click = 1; click <= clicks; ++click) {
                display->PressPointer(at, click);
                display->ReleasePointer(at, click);
            }
            return;
        }
        PostOnDesktop(TKind::imClick, control, at);
        if (clicks == 2) PostOnDesktop(TKind::imDblClick, control, at);
    });
}

void PlayClick(TScriptPlayer& player, const TScriptCommand& c) { PlayClicks(player, c, 1); }

void PlayDblClick(TScriptPlayer& player, const TScriptCommand& c) { PlayClicks(player, c, 2); }

// Told to the model, window or not: a script's display has no middle button.
void PlayMiddleClick(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TControl& control = Usable(FindControl(ActiveForm(), c.Name));
        PostOnDesktop(TKind::imMiddleClick, control, ClickPoint(control, c));
    });
}

void PlayKey(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        ActiveForm();
        PostKey(c.Key);
    });
}

void PlayType(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        ActiveForm();
        InputQueue().Post(TextMessage(c.Text));
    });
}

void PlayFocus(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        auto* window = dynamic_cast<TWinControl*>(&FindControl(ActiveForm(), c.Name));
        if (!window || !window->CanFocus()) throw EScriptTarget(c.Name + " cannot take the focus");
        Post(TKind::imFocus, window);
    });
}

void PlayActivate(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TCustomForm* form = nullptr;
        for (int i = 0; i < Screen->GetFormCount() && !form; ++i)
            if (Screen->GetForm(i)->GetName() == c.Name) form = Screen->GetForm(i);
        if (!form || !form->GetVisible()) throw EScriptTarget("no window " + Quoted(c.Name) + " is showing");
        if (!Screen->AcceptsInput(form))
            throw EScriptTarget(c.Name + " takes no input while " + FormText(*Screen->GetModalForm()) + " is open");
        Post(TKind::imActivate, form);
    });
}

void PlayNode(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TCustomTreeView& tree = TreeViewOf(ActiveForm());
        PostItem(TKind::imSelectNode, &Usable(tree), &FindNode(tree, c.Path));
    });
}

void PlayRow(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TCustomListView& list = ListViewOf(ActiveForm());
        PostItem(TKind::imSelectRow, &Usable(list), &FindRow(list, c.Text));
    });
}

void PlayHover(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] { Post(TKind::imHover, &FindControl(ActiveForm(), c.Name)); });
}

void PlayHoverMenu(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TCustomForm& form = ActiveForm();
        Post(TKind::imHover, &FindMenuItem(MainMenuOf(form), c.Path, MainMenuName(form)));
    });
}

// Through the window's tracking of the mouse, or without a window by
// telling the model what the pointer is over there.
void PlayMove(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        TControl& control = FindControl(ActiveForm(), c.Name);
        const TPoint at = OnDesktop(control, c.From);
        if (TScriptDisplay* display = player.Display()) return display->MovePointer(at);
        PostOnDesktop(TKind::imHover, control, at);
    });
}

// Both points are taken where the control is as the drag begins (it may
// move as it is dragged); one step for each part of the drag, so that the
// loop handles what each posts.
void PlayDrag(TScriptPlayer& player, const TScriptCommand& c) {
    auto to = std::make_shared<TPoint>();
    player.Then([&player, &c, to] {
        TScriptDisplay* display = player.Display();
        if (!display) throw EScriptTarget("drag needs a window: run without --headless");
        const TControl& control = Usable(FindControl(ActiveForm(), c.Name));
        const TPoint from = OnDesktop(control, c.From);
        *to = OnDesktop(control, c.To);
        display->MovePointer(from);
        display->PressPointer(from, 1);
    });
    player.Then([&player, to] { player.Display()->MovePointer(*to); });
    player.Then([&player, to] { player.Display()->ReleasePointer(*to, 1); });
}

// Where a command that may aim anywhere points: NAME's middle, or a point
// from its top left corner, on any visible form.
TPoint AimedAt(const TScriptCommand& c) {
    const TControl& control = FindOnAnyForm(c.Name);
    return OnDesktop(control, c.AtPoint ? c.From : TPoint{control.GetWidth() / 2, control.GetHeight() / 2});
}

// Without a window, the model hears of what is under the point, as the
// renderer would tell it; a press and release there are a click.
void PostAt(TKind kind, TPoint at, TShiftState held) {
    TControl* control = ControlAtPoint(at);
    if (!control) return Post(kind, nullptr);
    PostOnDesktop(kind, *control, at, held);
}

void PlayPoint(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        const TPoint at = AimedAt(c);
        if (TScriptDisplay* display = player.Display()) return display->MovePointer(at);
        PostAt(TKind::imHover, at, player.HeldKeys());
    });
}

// One step for each part, so that the loop handles the move before the click.
void PlayPickWith(TScriptPlayer& player, const TScriptCommand& c, bool right) {
    auto at = std::make_shared<TPoint>();
    PlayPoint(player, c);
    player.Then([&player, &c, at, right] {
        *at = AimedAt(c);
        TScriptDisplay* display = player.Display();
        if (!display) return PostAt(right ? TKind::imRightClick : TKind::imClick, *at, player.HeldKeys());
        if (right) return display->RightClickPointer(*at);
        display->PressPointer(*at, 1);
        display->ReleasePointer(*at, 1);
    });
}

void PlayPick(TScriptPlayer& player, const TScriptCommand& c) { PlayPickWith(player, c, false); }

void PlayPickRight(TScriptPlayer& player, const TScriptCommand& c) { PlayPickWith(player, c, true); }

void PlayChoose(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&c] {
        TPopupMenu* menu = TPopupMenu::OpenMenu();
        if (!menu) throw EScriptTarget("no popup menu is open");
        Post(TKind::imChooseMenu, &Enabled(FindMenuItem(*menu->GetItems(), c.Path, "the open popup menu"), c.Path));
    });
}

void PlayHold(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        player.HoldKeys(c.Held);
        if (TScriptDisplay* display = player.Display()) display->HoldKeys(c.Held);
    });
}

void PlayDumpOverlay(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print(DumpOverlay()); });
}

void PlayDump(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] { player.Print(DumpControl(FindControl(ActiveForm(), c.Name))); });
}

void PlayDumpActions(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print(DumpActions(ActiveForm())); });
}

void PlayDumpMenu(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        TCustomForm& form = ActiveForm();
        player.Print(DumpMenuItems(FindMenuItem(MainMenuOf(form), c.Path, MainMenuName(form))));
    });
}

void PlayDumpForms(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print(DumpForms()); });
}

void PlayDumpColumns(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        auto* list = dynamic_cast<TCustomListView*>(&FindControl(ActiveForm(), c.Name));
        if (!list) throw EScriptTarget(c.Name + " is no list view");
        player.Print(DumpColumns(*list));
    });
}

void PlayDumpBounds(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        TCustomForm& form = ActiveForm();
        player.Print(DumpBounds(c.Name.IsEmpty() ? form : FindControl(form, c.Name)));
    });
}

void PlayDumpCursor(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print({CursorToString(Screen->PointerCursor()).str()}); });
}

void PlayDumpClipboard(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print(DumpClipboard()); });
}

void PlayDumpSelection(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print(DumpSelection()); });
}

void PlayDumpPopup(TScriptPlayer& player, const TScriptCommand&) {
    player.Then([&player] { player.Print(DumpOpenPopup()); });
}

void PlayScreenshot(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] {
        TScriptDisplay* display = player.Display();
        if (!display) throw EScriptTarget("screenshot needs a window: run without --headless");
        display->Screenshot(c.Text.str());
    });
}

void PlayWait(TScriptPlayer& player, const TScriptCommand& c) {
    player.Then([&player, &c] { player.LetTimePass(c.Milliseconds); });
}

// A pass of the loop a wait, until no idle work is left.
void PlayIdle(TScriptPlayer& player, const TScriptCommand&) {
    player.ThenWhile([&player, passes = 0]() mutable {
        if (!player.IdleWorkLeft()) return false;
        if (++passes > MaxIdlePasses)
            throw EScriptTarget("idle work not done after " + IntToStr(MaxIdlePasses) + " passes of the loop");
        return true;
    });
}

// In the order of the README's command table.
constexpr TScriptVerb Verbs[] = {
    {"menu", TScriptArgs::Path, "menu A|B|C", "a menu path", PlayMenu},
    {"popup", TScriptArgs::NameAndPath, "popup NAME A|B", "a control name and a menu path", PlayPopup},
    {"click", TScriptArgs::NameOrPoint, "click NAME", {}, PlayClick},
    {"dblclick", TScriptArgs::NameOrPoint, "dblclick NAME", {}, PlayDblClick},
    {"middleclick", TScriptArgs::NameOrPoint, "middleclick NAME", {}, PlayMiddleClick},
    {"move", TScriptArgs::Point, "move NAME X Y", {}, PlayMove},
    {"drag", TScriptArgs::TwoPoints, "drag NAME X1 Y1 X2 Y2", {}, PlayDrag},
    {"key", TScriptArgs::Key, "key KEYS", "a key, such as Enter, Esc, Down or Ctrl+I", PlayKey},
    {"type", TScriptArgs::Text, "type TEXT", "the text to type", PlayType},
    {"focus", TScriptArgs::Name, "focus NAME", {}, PlayFocus},
    {"activate", TScriptArgs::Name, "activate FORM", {}, PlayActivate},
    {"node", TScriptArgs::Path, "node A|B|C", "a node path", PlayNode},
    {"row", TScriptArgs::Text, "row CAPTION", "a row caption", PlayRow},
    {"hover", TScriptArgs::Name, "hover NAME", {}, PlayHover},
    {"hover menu", TScriptArgs::Path, "hover menu A|B", "a menu path after \"hover menu\"", PlayHoverMenu},
    {"dump", TScriptArgs::Name, "dump NAME", {}, PlayDump},
    {"dump actions", TScriptArgs::None, "dump actions", {}, PlayDumpActions},
    {"dump menu", TScriptArgs::OptionalPath, "dump menu [A|B]", "a menu path", PlayDumpMenu},
    {"dump forms", TScriptArgs::None, "dump forms", {}, PlayDumpForms},
    {"dump columns", TScriptArgs::Name, "dump columns NAME", {}, PlayDumpColumns},
    {"dump popup", TScriptArgs::None, "dump popup", {}, PlayDumpPopup},
    {"dump cursor", TScriptArgs::None, "dump cursor", {}, PlayDumpCursor},
    {"dump selection", TScriptArgs::None, "dump selection", {}, PlayDumpSelection},
    {"dump bounds", TScriptArgs::OptionalName, "dump bounds [NAME]", {}, PlayDumpBounds},
    {"dump clipboard", TScriptArgs::None, "dump clipboard", {}, PlayDumpClipboard},
    {"screenshot", TScriptArgs::Text, "screenshot FILE", "a file name", PlayScreenshot},
    {"wait", TScriptArgs::Milliseconds, "wait MS", "a number of milliseconds", PlayWait},
    {"idle", TScriptArgs::None, "idle", {}, PlayIdle},
    {"point", TScriptArgs::NameOrPoint, "point FORM.NAME", {}, PlayPoint},
    {"pick", TScriptArgs::NameOrPoint, "pick FORM.NAME", {}, PlayPick},
    {"pick right", TScriptArgs::NameOrPoint, "pick right FORM.NAME", {}, PlayPickRight},
    {"choose", TScriptArgs::Path, "choose A|B", "a menu path", PlayChoose},
    {"hold", TScriptArgs::ShiftKeys, "hold KEYS", "the shift keys to hold, such as Ctrl+Shift, or none", PlayHold},
    {"dump overlay", TScriptArgs::None, "dump overlay", {}, PlayDumpOverlay},
};
}  // namespace

std::span<const TScriptVerb> ScriptVerbs() { return Verbs; }

bool TakesName(TScriptArgs args) {
    using enum TScriptArgs;
    return args == Name || args == NameAndPath || args == NameOrPoint || args == Point || args == TwoPoints;
}
