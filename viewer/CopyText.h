// The texts that Copy and Copy all put on the clipboard from the tree and
// the lists; a node's own is its path (TCObjectTree::NodePath).
#pragma once

#include "vcl/ListView.h"
#include "vcl/TreeView.h"

// The node and the nodes shown below it (inside expanded branches), a line
// each, two blanks of indent a level below it.
AnsiString ShownBranchText(const TTreeNode* node);
// A property row as "Name = Value".
AnsiString RowText(TListItem& row);
// A header line of the column captions, then a line a row of its caption
// and sub-items, all separated by tabs: every row, or the selected ones.
AnsiString RowsText(TCustomListView& list, bool selectedOnly = false);
