#include "viewer/CopyText.h"

#include <string>

namespace {

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

}  // namespace

// Depth first without recursion: the next node below `top`, skipping what
// collapsed branches hold.
AnsiString ShownBranchText(const TTreeNode* top) {
    std::string text;
    // Indentation counts from the chosen node, so a branch taken at level 3 starts at the margin
    // and its children get two blanks.
    const int base = top->GetLevel();
    for (const TTreeNode* node = top; node;) {
        AddLine(text,
                std::string(static_cast<std::size_t>(2 * (node->GetLevel() - base)), ' ') + node->GetText().str());
        if (node->GetExpanded() && node->GetFirstChild()) {
            node = node->GetFirstChild();
            continue;
        }
        while (node != top && !node->GetNextSibling()) node = node->GetParent();
        // The climb above stops at the first ancestor with a next sibling, or at top. Reaching top
        // ends the walk, so top's own siblings are never included.
        node = node == top ? nullptr : node->GetNextSibling();
    }
    return text;
}

AnsiString RowText(TListItem& row) {
    TStrings* subItems = row.GetSubItems();
    return row.GetCaption() + " = " + (subItems->GetCount() > 0 ? subItems->Get(0) : AnsiString());
}

namespace {

std::string HeaderLine(TCustomListView& list) {
    std::string line;
    TListColumns* columns = list.GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) line += (i ? "\t" : "") + columns->GetItem(i)->GetCaption().str();
    return line;
}

std::string CellsLine(TListItem& row) {
    std::string line = row.GetCaption().str();
    TStrings* subItems = row.GetSubItems();
    for (int s = 0; s < subItems->GetCount(); ++s) line += "\t" + subItems->Get(s).str();
    return line;
}

}  // namespace

AnsiString RowsText(TCustomListView& list, bool selectedOnly) {
    std::string text;
    AddLine(text, HeaderLine(list));
    TListItems* rows = list.GetItems();
    for (int i = 0; i < rows->GetCount(); ++i)
        if (TListItem* row = rows->GetItem(i); !selectedOnly || row->GetSelected()) AddLine(text, CellsLine(*row));
    return text;
}
