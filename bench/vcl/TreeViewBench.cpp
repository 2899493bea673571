// Builds, sorts and scans a million-node tree and reports the time of each
// step and the heap bytes a node takes (its caption's bytes in the tree's
// own blocks included).
#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "vcl/ListView.h"
#include "vcl/TreeView.h"

namespace {

using TClock = std::chrono::steady_clock;

double Since(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// `roots` roots of `perRoot` children each, built in depth-first order with
// captions in falling order so that sorting has work to do.
void Run(const char* name, int roots, int perRoot) {
    std::size_t heapBefore = HeapInUse();
    auto* tree = new TTreeView(nullptr);
    TTreeNodes* items = tree->GetItems();
    auto start = TClock::now();
    items->BeginUpdate();
    int made = 0;
    for (int r = 0; r < roots; ++r) {
        TTreeNode* root = items->AddChild(nullptr, AnsiString(std::to_string(roots - r)));
        ++made;
        for (int c = 0; c < perRoot; ++c, ++made) items->AddChild(root, AnsiString(std::to_string(perRoot - c)));
    }
    items->EndUpdate();
    double build = Since(start);
    double bytes = static_cast<double>(HeapInUse() - heapBefore) / made;

    start = TClock::now();
    tree->AlphaSort(true);
    double sort = Since(start);

    start = TClock::now();
    std::size_t characters = 0;
    for (int i = 0; i < items->GetCount(); ++i) characters += items->GetNodeFromIndex(i)->GetText().Length();
    double scan = Since(start);

    start = TClock::now();
    tree->FullExpand();
    int rows = tree->VisibleRowCount();
    double expand = Since(start);

    start = TClock::now();
    delete tree;
    double destroy = Since(start);
    std::printf(
        "%-22s %8d nodes  %6.1f bytes/node  build %7.1f ms  sort %7.1f ms  scan %6.1f ms  "
        "expand+rows %6.1f ms  destroy %6.1f ms  (%zu chars, %d rows)\n",
        name, made, bytes, build, sort, scan, expand, destroy, characters, rows);
}

}  // namespace

int main() {
    std::printf("sizeof(TTreeNode) %zu, sizeof(TListItem) %zu\n", sizeof(TTreeNode), sizeof(TListItem));
    Run("1000 x 1000", 1000, 999);
    Run("one root, wide", 1, 999999);
    Run("1000000 roots", 1000000, 0);
    return 0;
}
