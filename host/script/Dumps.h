// What `dump` prints: one line an item, the marks that apply each after one
// space, texts exactly as the controls hold them (captions keep their "&").
//
//   tree view   every node in absolute order, two spaces of indent a level:
//               TEXT [img N] [selected] [collapsed] [navy]
//   list view   one line a row: CAPTION | SUBITEM | ... [img N] [selected] [navy] [-> NODE TEXT]
//   actions     NAME enabled|disabled checked|unchecked CAPTION
//   menu        CAPTION [checked] [radio] [disabled] [SHORTCUT]; a separator is "-"
//   forms       NAME: CLASS "CAPTION" ["MESSAGE"] [active=CONTROL], bottom to top
//   columns     a list view's columns, left to right: CAPTION: WIDTH
//   clipboard   its text, a line each (a line break at its end ends the last line);
//               selection: the primary selection's, the same way
//   popup       the open popup menu: NAME of CONTROL, then its items as a menu's; "no popup menu" when none is
//   overlay     each outline drawn over the forms: STYLE: CLASS NAME [on FORM] at X,Y WxH ["LABEL"];
//               "no outline" when none is
//   bounds      LEFT, TOP, WIDTH x HEIGHT: a form's outer bounds on the desktop, a
//               control's in its parent's client area
//   memo        its lines; status bar: its text; label: its caption; edit: its
//               text; check box: its caption [checked]; list box: its items
//               [selected]; progress bar: POSITION of MAX; anything else: its caption
#pragma once

#include <string>
#include <vector>

class TControl;
class TCustomForm;
class TCustomListView;
class TCustomTreeView;
class TMenuItem;

using TDumpLines = std::vector<std::string>;

// [navy]: the font colour the tree's custom drawing leaves for the node.
TDumpLines DumpTreeView(TCustomTreeView& tree);
// [navy] as for trees; [-> TEXT]: the row's data is a node of a tree view on
// the list's form.
TDumpLines DumpListView(TCustomListView& list);
// The report columns of a list view, left to right.
TDumpLines DumpColumns(const TCustomListView& list);
// Every action of the form's action lists, list by list, in list order.
TDumpLines DumpActions(const TCustomForm& form);
// The visible sub-items of a menu item (a menu's root item: the menu bar).
TDumpLines DumpMenuItems(const TMenuItem& menu);
// The popup menu open now, and what it was opened for.
TDumpLines DumpOpenPopup();
// The visible forms, bottom of the z-order first.
TDumpLines DumpForms();
// The clipboard's text.
TDumpLines DumpClipboard();
// The primary selection's text.
TDumpLines DumpSelection();
// The outlines of the overlay, in the order they are drawn.
TDumpLines DumpOverlay();
// Any control, as the table above says for its kind.
TDumpLines DumpControl(TControl& control);
TDumpLines DumpBounds(const TControl& control);
