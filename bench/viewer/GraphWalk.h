// A walk over an object graph that reaches what the viewer's tree shows,
// through the same type information (the class-typed property list of each
// object, the components each one owns), without making any node: the part
// of a rebuild that walking the graph costs, and with captions also the
// part that making them costs.
#pragma once

#include <cstddef>

#include "rtl/Classes.h"

struct TWalkResult {
    int Nodes = 0;                  // object nodes and folders, as the tree has them
    std::size_t CaptionLength = 0;  // of every caption made
};

// Under the viewer's default view switches.
TWalkResult WalkGraph(TComponent* root, bool makeCaptions);
