// The texts that Copy and Copy all put on the clipboard, and that the Find
// window shows for a node.
#pragma once

#include "vcl/ListView.h"
#include "vcl/TreeView.h"

// The node's texts from the root down, joined by " | ".
AnsiString NodePath(const TTreeNode* node);
// The node and the nodes shown below it (inside expanded branches), a line
// each, two blanks of indent a level below it.
AnsiString ShownBranchText(const TTreeNode* node);
// A header line of the column captions, then a line a row of its caption
// and sub-items, all separated by tabs.
AnsiString RowsText(TCustomListView& list);
