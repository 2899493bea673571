/*
 * Turns the present state of controls, menus, forms, overlay outlines and the clipboard into lines
 * of text, returned as a vector of strings. DumpControl picks the dump from the control's run-time
 * class and falls back to its caption. The tree and list dumps start a line with the text and
 * append bracketed marks, some of which come from asking the view to paint that node or row.
 * Nothing is kept between calls, so a result describes the moment of its call.
 */
#include "host/script/Dumps.h"

#include <unordered_set>

#include "vcl/ActnList.h"
#include "vcl/Clipbrd.h"
#include "vcl/Dialogs.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/Overlay.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "vcl/TreeView.h"

namespace {
// The leading blank belongs to the mark, so marks can be appended one after another with no
// separator logic: Mark("navy") gives " [navy]".
std::string Mark(const std::string& text) { return " [" + text + "]"; }

// Index 0 is a real image and prints " [img 0]"; a negative index means no image and adds nothing.
std::string ImageMark(int index) { return index >= 0 ? Mark("img " + std::to_string(index)) : std::string(); }

std::string NavyMark(const TCustomDrawResult& drawn) {
    return drawn.FontColor == clNavy ? Mark("navy") : std::string();
}

// A background of the row's own: the list's colour is what a row not
// selected is drawn on otherwise.
std::string ShadeMark(const TCustomDrawResult& drawn, const TCustomListView& list, const TListItem& row) {
    // A selected row gets no mark whatever its brush, so a shaded row loses "[shaded]" while it is
    // selected.
    return !row.GetSelected() && drawn.BrushColor != list.GetColor() ? Mark("shaded") : std::string();
}

// The nodes of every tree view on the form, so that a row's data can be
// told to be one of them without reading through a pointer that may be
// anything.
std::unordered_set<const void*> NodesOnForm(const TCustomForm* form) {
    std::unordered_set<const void*> nodes;
    // With no form the set stays empty, and no row is then taken to point at a node.
    if (!form) return nodes;
    for (int i = 0; i < form->GetComponentCount(); ++i) {
        auto* tree = dynamic_cast<TCustomTreeView*>(form->GetComponent(i));
        if (!tree) continue;
        TTreeNodes* items = tree->GetItems();
        // Only the addresses go in. They hold for as long as no node is added or freed, so the set
        // is meant for one dump and not for keeping.
        for (int n = 0; n < items->GetCount(); ++n) nodes.insert(items->GetNodeFromIndex(n));
    }
    return nodes;
}

TDumpLines Lines(const TStrings& strings) {
    TDumpLines lines;
    for (int i = 0; i < strings.GetCount(); ++i) lines.push_back(strings.Get(i).str());
    return lines;
}

TDumpLines ListBoxLines(const TListBox& list) {
    TDumpLines lines;
    // An item index of -1, nothing selected, equals no i, so no line is marked then.
    for (int i = 0; i < list.GetItems()->GetCount(); ++i)
        lines.push_back(list.GetItems()->Get(i).str() + (i == list.GetItemIndex() ? Mark("selected") : ""));
    return lines;
}
}  // namespace

TDumpLines DumpTreeView(TCustomTreeView& tree) {
    TDumpLines lines;
    TTreeNodes* items = tree.GetItems();
    for (int i = 0; i < items->GetCount(); ++i) {
        TTreeNode* node = items->GetNodeFromIndex(i);
        // Parentheses pick the constructor that repeats a character: a root node at level 0 gets
        // no indent, a node at level 2 gets four blanks.
        std::string line(static_cast<std::size_t>(2 * node->GetLevel()), ' ');
        line += node->GetText().str() + ImageMark(node->GetImageIndex());
        if (node->GetSelected()) line += Mark("selected");
        // A node without children is not expanded either, so the first test keeps leaves from
        // being marked as collapsed.
        if (node->GetHasChildren() && !node->GetExpanded()) line += Mark("collapsed");
        lines.push_back(line + NavyMark(tree.PaintNode(node)));
    }
    return lines;
}

TDumpLines DumpListView(TCustomListView& list) {
    TDumpLines lines;
    // Gathered once before the loop, so that each row costs one lookup instead of a walk through
    // the trees.
    auto nodes = NodesOnForm(list.GetParentForm());
    TListItems* items = list.GetItems();
    for (int i = 0; i < items->GetCount(); ++i) {
        TListItem* row = items->GetItem(i);
        std::string line = row->GetCaption().str();
        TStrings* subItems = row->GetSubItems();
        // The separator goes before each sub-item, empty ones too, so columns keep their place:
        // caption "a" with sub-items "" and "b" gives "a |  | b".
        for (int s = 0; s < subItems->GetCount(); ++s) line += " | " + subItems->Get(s).str();
        line += ImageMark(row->GetImageIndex());
        if (row->GetSelected()) line += Mark("selected");
        // One painting serves both marks, so the font and the background they report belong to the
        // same drawing.
        const TCustomDrawResult drawn = list.PaintItem(row);
        line += NavyMark(drawn) + ShadeMark(drawn, list, *row);
        // The lookup compares addresses without following them. Only a pointer found in the set is
        // cast and read, so this test has to stay ahead of the cast; rows holding other data get
        // no mark.
        if (nodes.contains(row->GetData()))
            line += Mark("-> " + static_cast<TTreeNode*>(row->GetData())->GetText().str());
        lines.push_back(line);
    }
    return lines;
}

TDumpLines DumpColumns(const TCustomListView& list) {
    TDumpLines lines;
    const TListColumns& columns = *list.GetColumns();
    // A column captioned "Name" and 120 wide gives "Name: 120".
    for (int i = 0; i < columns.GetCount(); ++i)
        lines.push_back(columns.GetItem(i)->GetCaption().str() + ": " + std::to_string(columns.GetItem(i)->GetWidth()));
    return lines;
}

TDumpLines DumpActions(const TCustomForm& form) {
    TDumpLines lines;
    for (int i = 0; i < form.GetComponentCount(); ++i) {
        auto* list = dynamic_cast<TCustomActionList*>(form.GetComponent(i));
        if (!list) continue;
        for (int a = 0; a < list->GetActionCount(); ++a) {
            auto* action = dynamic_cast<TCustomAction*>(list->GetAction(a));
            // Enabled, checked and caption are read through TCustomAction, so an action of another
            // class is left out of the dump.
            if (!action) continue;
            // The caption comes last because it may hold blanks; the three parts before it can
            // still be split off word by word.
            lines.push_back(action->GetName().str() + (action->GetEnabled() ? " enabled" : " disabled") +
                            (action->GetChecked() ? " checked " : " unchecked ") + action->GetCaption().str());
        }
    }
    return lines;
}

// Goes one level deep: an item with a submenu gives its own line, and its children need a call of
// their own with that item.
TDumpLines DumpMenuItems(const TMenuItem& menu) {
    TDumpLines lines;
    for (int i = 0; i < menu.GetCount(); ++i) {
        TMenuItem* item = menu.GetItem(i);
        // Tested before the separator check, so a hidden separator leaves no "-" behind.
        if (!item->GetVisible()) continue;
        if (item->IsLine()) {
            lines.push_back("-");
            continue;
        }
        std::string line = item->GetCaption().str();
        if (item->GetChecked()) line += Mark("checked");
        if (item->GetRadioItem()) line += Mark("radio");
        if (!item->GetEnabled()) line += Mark("disabled");
        // A shortcut of zero means none; without the test such items would carry an empty mark.
        if (item->GetShortCut()) line += Mark(ShortCutToText(item->GetShortCut()).str());
        lines.push_back(line);
    }
    return lines;
}

TDumpLines DumpOpenPopup() {
    const TPopupMenu* menu = TPopupMenu::OpenMenu();
    if (!menu) return {"no popup menu"};
    // Null when no component is recorded as the opener; the first line then ends in "of nothing".
    const TComponent* opener = menu->GetPopupComponent();
    TDumpLines lines{menu->GetName().str() + " of " + (opener ? opener->GetName().str() : std::string("nothing"))};
    // The loop keeps the returned vector alive until it ends, so its strings can be moved out
    // instead of copied.
    for (std::string& line : DumpMenuItems(*menu->GetItems())) lines.push_back(std::move(line));
    return lines;
}

TDumpLines DumpForms() {
    TDumpLines lines;
    for (int i = 0; i < Screen->GetFormCount(); ++i) {
        TCustomForm* form = Screen->GetForm(i);
        if (!form->GetVisible()) continue;
        std::string line =
            form->GetName().str() + ": " + form->ClassName().str() + " \"" + form->GetCaption().str() + "\"";
        // A message box keeps its message in a label, apart from the form's caption, so it follows
        // as a second quoted text.
        if (auto* box = dynamic_cast<TMessageForm*>(form))
            line += " \"" + box->GetMessageLabel()->GetCaption().str() + "\"";
        // A form with no active control gets no "active=" part at all.
        if (TWinControl* focused = form->GetActiveControl()) line += " active=" + focused->GetName().str();
        lines.push_back(line);
    }
    return lines;
}

TDumpLines DumpOverlay() {
    TDumpLines lines;
    for (const TOutline& outline : OverlayOutlines()) {
        const TControl& control = *outline.Control;
        // Any style other than osPointer is printed as a selection, so a new style would need its
        // own word here.
        std::string line = (outline.Style == osPointer ? "pointer: " : "selection: ") + control.ClassName().str() +
                           " " + control.GetName().str();
        // When the outlined control is itself the form, the second test avoids saying that the
        // form is on itself.
        if (const TCustomForm* form = control.GetParentForm(); form && form != &control)
            line += " on " + form->GetName().str();
        const TRect& r = outline.Rect;
        // Prints the corner and the size, not the opposite corner: Left 10, Top 20, Right 110,
        // Bottom 50 gives "at 10,20 100x30".
        line += " at " + std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width()) + "x" +
                std::to_string(r.Height());
        if (!outline.Label.IsEmpty()) line += " \"" + outline.Label.str() + "\"";
        lines.push_back(line);
    }
    if (lines.empty()) lines.push_back("no outline");
    return lines;
}

namespace {
// Splits at "\n" and keeps empty lines in between: "a\n\nb\n" gives "a", "" and "b", and an empty
// text gives no lines. A "\r" before the break stays in the line.
TDumpLines TextLines(const std::string& text) {
    TDumpLines lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // After a last line without a break this passes the end of the text, which the loop's "<"
        // test takes as finished.
        start = end + 1;
    }
    return lines;
}
}  // namespace

TDumpLines DumpClipboard() { return TextLines(Clipboard()->GetAsText().str()); }

TDumpLines DumpSelection() { return TextLines(PrimarySelection()->GetAsText().str()); }

TDumpLines DumpBounds(const TControl& control) {
    // A single line, for example "8, 16, 75 x 25".
    return {std::to_string(control.GetLeft()) + ", " + std::to_string(control.GetTop()) + ", " +
            std::to_string(control.GetWidth()) + " x " + std::to_string(control.GetHeight())};
}

TDumpLines DumpControl(TControl& control) {
    // The casts are tried from top to bottom and the first that fits decides, so a class derived
    // from one of these is dumped as its base. A new kind must stand above any base of its own
    // that is listed.
    if (auto* tree = dynamic_cast<TCustomTreeView*>(&control)) return DumpTreeView(*tree);
    if (auto* list = dynamic_cast<TCustomListView*>(&control)) return DumpListView(*list);
    if (auto* memo = dynamic_cast<TMemo*>(&control)) return Lines(*memo->GetLines());
    if (auto* bar = dynamic_cast<TStatusBar*>(&control)) return {bar->GetSimpleText().str()};
    if (auto* box = dynamic_cast<TCheckBox*>(&control))
        return {box->GetCaption().str() + (box->GetChecked() ? Mark("checked") : "")};
    if (auto* listBox = dynamic_cast<TListBox*>(&control)) return ListBoxLines(*listBox);
    if (auto* bar = dynamic_cast<TProgressBar*>(&control))
        return {std::to_string(bar->GetPosition()) + " of " + std::to_string(bar->GetMax())};
    // Labels, edit boxes, buttons, panels: the caption is their text.
    return {control.GetCaption().str()};
}
