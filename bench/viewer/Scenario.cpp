/*
 * Owns the one viewer window and the one scenario the benchmarks work on, and builds a new graph
 * only when another shape or size is asked for. The viewer leaves a graph before that graph is
 * freed, either by showing a static component or by being destroyed.
 */
#include "bench/viewer/Scenario.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include "rtl/SysUtils.h"
#include "viewer/ObjectNodeIndex.h"

namespace {

constexpr unsigned Seed = 20240607;
constexpr std::size_t SampleSize = 64;

TScenario Current{};
TPropsView* View = nullptr;

}  // namespace

TPropsView& Viewer() {
    if (!View) {
        View = new TPropsView(nullptr);
        View->Show();
    }
    return *View;
}

void CloseViewer() {
    // The window goes while the graph it may show is still alive. View is null from here on, so a
    // later Viewer() would make a new window.
    delete std::exchange(View, nullptr);
    Current = {};
}

bool IsHome(TTreeNode* node) { return !Viewer().IsReferenceNode(node); }

void ShowNothing() {
    static TComponent nothing(nullptr);
    Viewer().ShowFor(&nothing);
    Current.Shown = false;
}

std::string CheckTree(TTreeNodes& nodes, int expectedNodes) {
    if (nodes.GetCount() != expectedNodes)
        return "the tree has " + std::to_string(nodes.GetCount()) + " nodes, not " + std::to_string(expectedNodes);
    for (int i = 0; i < nodes.GetCount(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        // Comparing neighbours covers a whole list of siblings. Equal texts pass, and a last
        // sibling has nothing to be compared with.
        TTreeNode* next = node->GetNextSibling();
        if (next && CompareText(node->GetText(), next->GetText()) > 0)
            return "\"" + node->GetText().str() + "\" comes before \"" + next->GetText().str() + "\"";
    }
    return {};
}

int IndexOf(const TTreeNode* node) { return node ? node->GetAbsoluteIndex() : -1; }

namespace {

void ShowRoot() {
    TTreeNodes& nodes = *Viewer().TreeView1->GetItems();
    Viewer().ShowFor(Current.Graph->Root());
    if (std::string fault = CheckTree(nodes, Current.Graph->TreeNodes()); !fault.empty())
        throw std::runtime_error(std::string(ShapeName(Current.Shape)) + ": " + fault);
    Current.Shown = true;
}

}  // namespace

TScenario& Scenario(TGraphShape shape, int size, bool shown) {
    if (Current.Graph && Current.Shape == shape && Current.Size == size) {
        if (shown && !Current.Shown) ShowRoot();
        if (!shown && Current.Shown) ShowNothing();
        return Current;
    }
    ShowNothing();
    Current = TScenario{shape, size, nullptr, nullptr, {}, {}};
    Current.Graph = std::make_unique<TObjectGraph>(shape, size, Seed);
    ShowRoot();
    TTreeNodes& nodes = *Viewer().TreeView1->GetItems();
    // Captions and Homes are both read from the tree showing the root, so a request without
    // `shown` switches the viewer away only after them.
    Current.Captions = std::make_unique<TCaptionTree>(nodes, Seed);

    Current.Sample = Current.Graph->Objects();
    // A new generator each time keeps the sample independent of the scenarios built before.
    std::shuffle(Current.Sample.begin(), Current.Sample.end(), std::mt19937(Seed));
    Current.Sample.resize(std::min(Current.Sample.size(), SampleSize));
    for (TObject* object : Current.Sample)
        Current.Homes.push_back(IndexOf(TObjectNodeIndex::Scan(nodes, object, IsHome)));
    if (!shown) ShowNothing();
    return Current;
}
