/*
 * Runs the graph walk with one of two builders, so that the cost of composing captions can be
 * measured apart from the walk itself. Both use the running node count as the node handle, and the
 * tally is read from the builder once the walk returns.
 */
#include "bench/viewer/GraphWalk.h"

#include <string>

#include "plist/NodeCaption.h"

namespace {

struct TCounter {
    using TNode = int;
    TWalkResult Result;
    TNode Root(TComponent*) { return ++Result.Nodes; }
    TNode Folder(TNode, int) { return ++Result.Nodes; }
    TNode Object(TNode, std::string_view, std::string_view, TObject*, int) { return ++Result.Nodes; }
};

// Each caption composed in one buffer, as the viewer composes them.
struct TCaptionMaker : TCounter {
    std::string Caption;
    TNode Compose(std::string_view type, std::string_view value) {
        WriteNodeCaption(Caption, type, value);
        Result.CaptionLength += Caption.size();
        return ++Result.Nodes;
    }
    // Hides the base's version without a virtual call, as the walk is compiled for this type.
    // Folder stays inherited, so folders add no caption length.
    TNode Root(TComponent* root) { return Compose(graph_walk::ClassNameOf(root), root->GetName()); }
    TNode Object(TNode, std::string_view type, std::string_view value, TObject*, int) { return Compose(type, value); }
};

}  // namespace

TWalkResult WalkGraph(TComponent* root, bool makeCaptions) {
    if (makeCaptions) {
        TCaptionMaker maker;
        WalkGraph(root, maker);
        return maker.Result;
    }
    TCounter counter;
    WalkGraph(root, counter);
    return counter.Result;
}
