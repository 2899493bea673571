// Finding what a script command names on a form. Each raises EScriptTarget
// with the reason when there is no such thing.
#pragma once

#include <vector>

#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

class TMenuItem;
class TTreeNode;
class TListItem;
class TCustomTreeView;
class TCustomListView;

RTL_EXCEPTION(EScriptTarget, Exception);

// The control of that name owned by the form.
TControl& FindControl(const TCustomForm& form, const AnsiString& name);
// "FORM.NAME", a control owned by the visible form FORM, or "FORM", the form
// itself, whichever form takes input.
TControl& FindOnAnyForm(const AnsiString& path);
// The item at the end of the path of captions (access-letter marks left out,
// blanks around them ignored) below `root`, visible items only; `what` names
// the menu in messages.
TMenuItem& FindMenuItem(TMenuItem& root, const std::vector<AnsiString>& path, const AnsiString& what);
// The form's main menu.
TMenuItem& MainMenuOf(const TCustomForm& form);
// The first tree view and list view that the form owns.
TCustomTreeView& TreeViewOf(const TCustomForm& form);
TCustomListView& ListViewOf(const TCustomForm& form);
// The first node whose text matches at each level, from the root nodes down.
TTreeNode& FindNode(TCustomTreeView& tree, const std::vector<AnsiString>& path);
// The first row with that caption.
TListItem& FindRow(TCustomListView& list, const AnsiString& caption);
// For messages: the form's name, or for an unnamed one (a message box) its
// class and caption.
AnsiString FormText(const TCustomForm& form);
// "A|B|C", for messages.
AnsiString JoinPath(const std::vector<AnsiString>& path, std::size_t count);
