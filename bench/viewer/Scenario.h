// What the benchmarks of one graph share: the graph, the viewer window
// showing it (one window for the whole run), the captions of its tree and a
// sample of objects to look up. One graph lives at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/graph/ObjectGraph.h"
#include "bench/viewer/CaptionTree.h"
#include "viewer/PropViewMain.h"

struct TScenario {
    TGraphShape Shape;
    int Size;
    std::unique_ptr<TObjectGraph> Graph;
    std::unique_ptr<TCaptionTree> Captions;
    // Objects of the graph in a seeded order, each with the absolute index
    // of its home node (-1: none), which every rebuild of the tree keeps.
    std::vector<TObject*> Sample;
    std::vector<int> Homes;
    bool Shown = false;  // the viewer shows the root
};

// The viewer window, made and shown on first use.
TPropsView& Viewer();
// Destroys the window and lets the graph go, before the renderer goes.
void CloseViewer();
// The scenario of that shape and size, its root shown by the viewer and the
// tree checked (or, without `shown`, the viewer showing a root of one node,
// so that it hears of nothing the benchmark destroys); the one before is
// let go first.
TScenario& Scenario(TGraphShape shape, int size, bool shown = true);
// Lets the viewer show a root of one node.
void ShowNothing();
// Whether a node may be its object's home: it is no reference node of the viewer.
bool IsHome(TTreeNode* node);

// The tree has that many nodes and every node's children are in CompareText
// order; otherwise the reason.
std::string CheckTree(TTreeNodes& nodes, int expectedNodes);
// The absolute index of a node, -1 for none.
int IndexOf(const TTreeNode* node);
