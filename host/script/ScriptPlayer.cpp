#include "host/script/ScriptPlayer.h"

#include <exception>
#include <memory>

#include "host/script/Dumps.h"
#include "host/script/Lookup.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/TreeView.h"

namespace {
using TKind = TInputMessage::TKind;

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
}  // namespace

TScriptPlayer::TScriptPlayer(std::vector<TScriptCommand> commands, TScriptDisplay* display, std::ostream& out)
    : FCommands(std::move(commands)), FDisplay(display), FOut(out) {
    FShellBefore = SetShellExecuteHandler([this](HWND, const char*, const char* file, const char*, const char*, int) {
        FOut << "shell: " << (file ? file : "") << std::endl;
        return reinterpret_cast<HINSTANCE>(42);
    });
    FSourceBefore = Application->SetInputSource(this);
}

TScriptPlayer::~TScriptPlayer() {
    Application->SetInputSource(FSourceBefore);
    SetShellExecuteHandler(FShellBefore);
}

bool TScriptPlayer::WaitForInput(int) {
    if (FFailed) return false;
    if (FDisplay) FDisplay->RenderFrame();
    while (FSteps.empty()) {
        if (FNext >= FCommands.size()) return false;
        Plan(FCommands[FNext++]);
    }
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    try {
        step();
        return true;
    } catch (const Exception& e) {
        Fail(e.Message);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return false;
}

void TScriptPlayer::Finish() {
    if (FFailed || (FSteps.empty() && FNext >= FCommands.size())) return;
    FailAt(FSteps.empty() ? FCommands[FNext].Line : FLine, "not played: the IDE closed before");
}

void TScriptPlayer::Fail(const AnsiString& reason) { FailAt(FLine, reason); }

// Reasons quote the script's own bytes: they show as the reader's errors do.
void TScriptPlayer::FailAt(int line, const AnsiString& reason) {
    if (FFailed) return;
    FOut << EScriptError(line, reason).Message.str() << std::endl;
    FFailed = true;
    FSteps.clear();
}

TCustomForm& TScriptPlayer::ActiveForm() const {
    TCustomForm* form = Screen->GetActiveForm();
    if (!form) throw EScriptTarget("no window is active");
    return *form;
}

void TScriptPlayer::Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) FOut << line << '\n';
    FOut.flush();
}

void TScriptPlayer::Plan(const TScriptCommand& c) {
    FLine = c.Line;
    auto step = [this](TStep s) { FSteps.push_back(std::move(s)); };
    switch (c.Verb) {
    case TScriptVerb::Menu:
        // Every item on the way is chosen, as opening it does; one a wait,
        // so each sees what the one before changed.
        for (std::size_t level = 1; level <= c.Path.size(); ++level)
            step([this, path = Prefix(c.Path, level)] {
                TCustomForm& form = ActiveForm();
                Post(TKind::imChooseMenu, &Enabled(FindMenuItem(MainMenuOf(form), path, MainMenuName(form)), path));
            });
        return;
    case TScriptVerb::Popup:
        step([this, &c] {
            TControl& control = Usable(FindControl(ActiveForm(), c.Name));
            Post(TKind::imRightClick, &control, control.GetWidth() / 2, control.GetHeight() / 2);
        });
        step([&c] {
            TPopupMenu* menu = TPopupMenu::OpenMenu();
            if (!menu) throw EScriptTarget(c.Name + " opened no popup menu");
            Post(TKind::imChooseMenu,
                 &Enabled(FindMenuItem(*menu->GetItems(), c.Path, "the popup menu of " + c.Name), c.Path));
        });
        return;
    case TScriptVerb::Click:
    case TScriptVerb::DblClick:
        step([this, &c] {
            TControl& control = Usable(FindControl(ActiveForm(), c.Name));
            const int clicks = c.Verb == TScriptVerb::DblClick ? 2 : 1;
            const TPoint at =
                OnDesktop(control, c.AtPoint ? c.From : TPoint{control.GetWidth() / 2, control.GetHeight() / 2});
            if (c.AtPoint && FDisplay) {
                FDisplay->MovePointer(at);
                for (int click = 1; click <= clicks; ++click) {
                    FDisplay->PressPointer(at, click);
                    FDisplay->ReleasePointer(at, click);
                }
                return;
            }
            const TPoint origin = control.ClientOrigin();
            Post(TKind::imClick, &control, at.X - origin.X, at.Y - origin.Y);
            if (clicks == 2) Post(TKind::imDblClick, &control, at.X - origin.X, at.Y - origin.Y);
        });
        return;
    // The model hears of it as the window would tell it, at the point.
    case TScriptVerb::MiddleClick:
        step([this, &c] {
            TControl& control = Usable(FindControl(ActiveForm(), c.Name));
            const TPoint at = c.AtPoint ? c.From : TPoint{control.GetWidth() / 2, control.GetHeight() / 2};
            const TPoint origin = control.ClientOrigin();
            const TPoint desktop = OnDesktop(control, at);
            Post(TKind::imMiddleClick, &control, desktop.X - origin.X, desktop.Y - origin.Y);
        });
        return;
    case TScriptVerb::Key:
        step([this, &c] {
            ActiveForm();
            PostKey(c.Key);
        });
        return;
    case TScriptVerb::Type:
        step([this, &c] {
            ActiveForm();
            InputQueue().Post(TextMessage(c.Text));
        });
        return;
    case TScriptVerb::Focus:
        step([this, &c] {
            auto* window = dynamic_cast<TWinControl*>(&FindControl(ActiveForm(), c.Name));
            if (!window || !window->CanFocus()) throw EScriptTarget(c.Name + " cannot take the focus");
            Post(TKind::imFocus, window);
        });
        return;
    case TScriptVerb::Activate:
        step([&c] {
            TCustomForm* form = nullptr;
            for (int i = 0; i < Screen->GetFormCount() && !form; ++i)
                if (Screen->GetForm(i)->GetName() == c.Name) form = Screen->GetForm(i);
            if (!form || !form->GetVisible()) throw EScriptTarget("no window " + Quoted(c.Name) + " is showing");
            if (!Screen->AcceptsInput(form))
                throw EScriptTarget(c.Name + " takes no input while " + FormText(*Screen->GetModalForm()) + " is open");
            Post(TKind::imActivate, form);
        });
        return;
    case TScriptVerb::Node:
        step([this, &c] {
            TCustomTreeView& tree = TreeViewOf(ActiveForm());
            PostItem(TKind::imSelectNode, &Usable(tree), &FindNode(tree, c.Path));
        });
        return;
    case TScriptVerb::Row:
        step([this, &c] {
            TCustomListView& list = ListViewOf(ActiveForm());
            PostItem(TKind::imSelectRow, &Usable(list), &FindRow(list, c.Text));
        });
        return;
    case TScriptVerb::Hover: step([this, &c] { Post(TKind::imHover, &FindControl(ActiveForm(), c.Name)); }); return;
    case TScriptVerb::HoverMenu:
        step([this, &c] {
            TCustomForm& form = ActiveForm();
            Post(TKind::imHover, &FindMenuItem(MainMenuOf(form), c.Path, MainMenuName(form)));
        });
        return;
    case TScriptVerb::Move:
        step([this, &c] {
            TControl& control = FindControl(ActiveForm(), c.Name);
            const TPoint at = OnDesktop(control, c.From);
            if (FDisplay) return FDisplay->MovePointer(at);
            const TPoint origin = control.ClientOrigin();
            Post(TKind::imHover, &control, at.X - origin.X, at.Y - origin.Y);
        });
        return;
    case TScriptVerb::Drag: {
        // Both points are taken where the control is as the drag begins (it
        // may move as it is dragged); one step a wait, so that the loop
        // handles what each part of the drag posts.
        auto to = std::make_shared<TPoint>();
        step([this, &c, to] {
            if (!FDisplay) throw EScriptTarget("drag needs a window: run without --headless");
            const TControl& control = Usable(FindControl(ActiveForm(), c.Name));
            const TPoint from = OnDesktop(control, c.From);
            *to = OnDesktop(control, c.To);
            FDisplay->MovePointer(from);
            FDisplay->PressPointer(from, 1);
        });
        step([this, to] { FDisplay->MovePointer(*to); });
        step([this, to] { FDisplay->ReleasePointer(*to, 1); });
        return;
    }
    case TScriptVerb::DumpColumns:
        step([this, &c] {
            auto* list = dynamic_cast<TCustomListView*>(&FindControl(ActiveForm(), c.Name));
            if (!list) throw EScriptTarget(c.Name + " is no list view");
            Print(DumpColumns(*list));
        });
        return;
    case TScriptVerb::DumpCursor: step([this] { Print({CursorToString(Screen->PointerCursor()).str()}); }); return;
    case TScriptVerb::DumpPopup: step([this] { Print(DumpOpenPopup()); }); return;
    case TScriptVerb::Dump: step([this, &c] { Print(DumpControl(FindControl(ActiveForm(), c.Name))); }); return;
    case TScriptVerb::DumpActions: step([this] { Print(DumpActions(ActiveForm())); }); return;
    case TScriptVerb::DumpMenu:
        step([this, &c] {
            TCustomForm& form = ActiveForm();
            Print(DumpMenuItems(FindMenuItem(MainMenuOf(form), c.Path, MainMenuName(form))));
        });
        return;
    case TScriptVerb::DumpForms: step([this] { Print(DumpForms()); }); return;
    case TScriptVerb::DumpBounds:
        step([this, &c] {
            TCustomForm& form = ActiveForm();
            Print(DumpBounds(c.Name.IsEmpty() ? form : FindControl(form, c.Name)));
        });
        return;
    case TScriptVerb::DumpClipboard: step([this] { Print(DumpClipboard()); }); return;
    case TScriptVerb::DumpSelection: step([this] { Print(DumpSelection()); }); return;
    case TScriptVerb::Screenshot:
        step([this, &c] {
            if (!FDisplay) throw EScriptTarget("screenshot needs a window: run without --headless");
            FDisplay->Screenshot(c.Text.str());
        });
        return;
    case TScriptVerb::Wait: step([this, &c] { FClock += c.Milliseconds; }); return;
    }
}
