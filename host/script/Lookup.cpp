/*
 * Resolves names, captions and paths from a script to references to live forms, controls, menu
 * items, nodes and rows. Path searches go down one level at a time, and their messages quote the
 * path up to the level that failed. A miss throws EScriptTarget, so callers need no null check.
 * The references own nothing and last only as long as the object found.
 */
#include "host/script/Lookup.h"

#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/TreeView.h"

RTL_PUBLISHED(EScriptTarget) {}

namespace {
// Applied to the control's text alone; the wanted text is compared as given, so it must arrive
// trimmed, as SplitPath leaves it.
AnsiString Trimmed(const AnsiString& text) { return text.Trim(); }

AnsiString Quoted(const AnsiString& text) { return "\"" + text + "\""; }

template <class T>
T* FirstOwned(const TCustomForm& form) {
    // Goes by component index, and the dynamic cast also accepts classes derived from T.
    for (int i = 0; i < form.GetComponentCount(); ++i)
        if (auto* found = dynamic_cast<T*>(form.GetComponent(i))) return found;
    return nullptr;
}
}  // namespace

AnsiString FormText(const TCustomForm& form) {
    if (!form.GetName().IsEmpty()) return form.GetName();
    return form.ClassName() + " " + Quoted(form.GetCaption());
}

AnsiString JoinPath(const std::vector<AnsiString>& path, std::size_t count) {
    AnsiString joined;
    // A count beyond the path's length is harmless; "A", "B", "C" with a count of 2 gives "A|B".
    for (std::size_t i = 0; i < count && i < path.size(); ++i) joined += (i ? "|" : "") + path[i];
    return joined;
}

TControl& FindControl(const TCustomForm& form, const AnsiString& name) {
    auto* control = dynamic_cast<TControl*>(form.FindComponent(name));
    // The cast gives null both for a missing name and for a component that is no control, so both
    // end in this message.
    if (!control) throw EScriptTarget("no control " + Quoted(name) + " on " + FormText(form));
    return *control;
}

TControl& FindOnAnyForm(const AnsiString& path) {
    const std::string whole = path.str();
    const auto dot = whole.find('.');
    // Without a dot the position is npos and substr takes the whole text as the form's name.
    const AnsiString formName(whole.substr(0, dot));
    // Runs from the top of the z-order down, so of two visible forms with one name the upper is
    // used. If that one lacks the control, FindControl throws and the lower form is not tried.
    for (int i = Screen->GetFormCount() - 1; i >= 0; --i) {
        TCustomForm* form = Screen->GetForm(i);
        if (!form->GetVisible() || form->GetName() != formName) continue;
        return dot == std::string::npos ? *form : FindControl(*form, AnsiString(whole.substr(dot + 1)));
    }
    throw EScriptTarget("no window " + Quoted(formName) + " is showing");
}

TMenuItem& FindMenuItem(TMenuItem& root, const std::vector<AnsiString>& path, const AnsiString& what) {
    TMenuItem* item = &root;
    // An empty path skips the loop and returns the root itself.
    for (std::size_t level = 0; level < path.size(); ++level) {
        TMenuItem* found = nullptr;
        for (int i = 0; i < item->GetCount() && !found; ++i) {
            TMenuItem* child = item->GetItem(i);
            // The access mark goes first, then the blanks, so "&Open..." matches "Open..." in the
            // path.
            if (child->GetVisible() && !child->IsLine() && Trimmed(StripHotkey(child->GetCaption())) == path[level])
                found = child;
        }
        if (!found) throw EScriptTarget("no item " + Quoted(JoinPath(path, level + 1)) + " in " + what);
        item = found;
    }
    return *item;
}

TMenuItem& MainMenuOf(const TCustomForm& form) {
    if (!form.GetMenu()) throw EScriptTarget(FormText(form) + " has no main menu");
    return *form.GetMenu()->GetItems();
}

TCustomTreeView& TreeViewOf(const TCustomForm& form) {
    auto* tree = FirstOwned<TCustomTreeView>(form);
    if (!tree) throw EScriptTarget(FormText(form) + " has no tree view");
    return *tree;
}

TCustomListView& ListViewOf(const TCustomForm& form) {
    auto* list = FirstOwned<TCustomListView>(form);
    if (!list) throw EScriptTarget(FormText(form) + " has no list view");
    return *list;
}

TTreeNode& FindNode(TCustomTreeView& tree, const std::vector<AnsiString>& path) {
    // Without this check parent would still be null at the return.
    if (path.empty()) throw EScriptTarget("no node path");
    TTreeNode* parent = nullptr;
    for (std::size_t level = 0; level < path.size(); ++level) {
        // No parent yet means the first level, which starts at the root nodes.
        TTreeNode* node = parent ? parent->GetFirstChild() : tree.GetItems()->GetFirstNode();
        while (node && Trimmed(node->GetText()) != path[level]) node = node->GetNextSibling();
        // There is no going back: if two siblings are called "A", "A|B" looks for B under the
        // first only.
        if (!node) throw EScriptTarget("no node " + Quoted(JoinPath(path, level + 1)) + " in " + tree.GetName());
        parent = node;
    }
    return *parent;
}

TListItem& FindRow(TCustomListView& list, const AnsiString& caption) {
    TListItems* rows = list.GetItems();
    for (int i = 0; i < rows->GetCount(); ++i)
        if (Trimmed(rows->GetItem(i)->GetCaption()) == caption) return *rows->GetItem(i);
    // Only captions were compared, so text in a sub-item does not find a row.
    throw EScriptTarget("no row " + Quoted(caption) + " in " + list.GetName());
}
