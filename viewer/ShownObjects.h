// The objects that the nodes of a tree hold, so that the end of any object
// can be told at once to concern the tree or not. Collected on the first
// question after Forget, in one pass over the nodes that reads their data
// pointers only, never the objects.
#pragma once

#include <vector>

#include "vcl/TreeView.h"

class TShownObjects {
public:
    bool Holds(const TTreeNodes& nodes, const void* object);
    // Call whenever the nodes change.
    void Forget();

private:
    std::vector<const void*> FObjects;  // sorted, each once
    bool FCollected = false;
};
