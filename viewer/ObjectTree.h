// The viewer's object tree: the nodes of a tree view that show the live
// objects below a root component, and the rules that make and read them.
//
// It holds no nodes of its own (the tree view owns them) but everything
// that points into them: the home-node index, the count of the trees it
// has forgotten and why the last of them went. A node stands for an
// object (its data) or is a folder ("Objects", "Components", "Controls",
// no data) below the object node that owns it; what each node and list
// row stands for is read here, never by a cast of a data pointer. The view
// switches arrive with each build as TTreeSwitches, so the tree can be
// built and searched without a viewer window.
#pragma once

#include <string>

#include "plist/NodeCaption.h"
#include "rtl/Classes.h"
#include "rtl/SysUtils.h"
#include "vcl/ListView.h"
#include "vcl/TreeView.h"
#include "viewer/ObjectNodeIndex.h"

// The object tree reached its most nodes (TCObjectTree::MaxTreeNodes).
RTL_EXCEPTION(ETreeTooLarge, Exception);

// What a build shows: the checked states of the viewer's four view switches.
struct TTreeSwitches {
    bool Objects = true;     // the "Objects" folders, and the plain objects in them
    bool Components = true;  // owned components that are no controls
    bool Controls = true;    // owned controls
    bool NoNames = false;    // owned components without a Name
};

// Why a tree was forgotten.
enum class TTreeLoss { Rebuilt, ObjectDestroyed };

class TCObjectTree {
public:
    explicit TCObjectTree(TCustomTreeView& view);
    TCObjectTree(const TCObjectTree&) = delete;
    TCObjectTree& operator=(const TCObjectTree&) = delete;

    TTreeNodes& Nodes() const { return *FView.GetItems(); }

    // The build (TreeBuild.cpp). AddChildNodes, AddObjectNodes and
    // AddComponentNodes add what the switches show below a node, as their
    // recursive definitions do, and hand each object node to the home-node
    // index; past MaxTreeNodes nodes they raise ETreeTooLarge.
    //
    // Shared plain objects can make a tree explode (40 objects each holding
    // the next through two properties have 2^40 paths): the most nodes.
    static constexpr int MaxTreeNodes = 2'000'000;
    // The root node of a new tree for the component, in an empty tree view.
    TTreeNode* AddRootNode(TComponent* root);
    void AddChildNodes(TTreeNode* node, TComponent* component, const TTreeSwitches& switches);
    void AddObjectNodes(TTreeNode* parent, TObject* object, const TTreeSwitches& switches);
    void AddComponentNodes(TTreeNode* parent, TObject* object, const TTreeSwitches& switches);
    // What a build does once its nodes are in, whole or cut short: sorts
    // the tree by text at every level, completes the home-node index for
    // the sorted order and expands the root one level.
    void Complete(TTreeNode* root);

    // Captions and paths (ObjectTree.cpp). A component's caption is the
    // NodeCaption of its class name and Name; its pieces are for a caller
    // that writes many where they are kept, and has the class at hand.
    static AnsiString ComponentCaption(TComponent* component);
    static TNodeCaptionPieces ComponentCaptionPieces(TComponent* component, TClass cls);
    // The node's texts from the root down, joined by " | ".
    static AnsiString NodePath(const TTreeNode* node);

    // Nodes and objects (ObjectTree.cpp).
    // The object a node stands for; null for a folder.
    static TObject* ObjectOf(const TTreeNode* node);
    // The object of a node, or for a folder its owner-object node's.
    static TObject* NodeObject(const TTreeNode* node);
    // The node a list row leads to, or null: the property list's rows of
    // class-typed properties and the Find window's results hold nodes.
    static TTreeNode* RowNode(const TListItem* row);
    // The object node above the node's folder (or its parent with data); null for a root.
    static TTreeNode* OwnerObjectNode(TTreeNode* node);
    // A component shown under the Objects folder of an object that does not own it.
    static bool IsReferenceNode(TTreeNode* node);
    // For a walk in absolute order that is at the node `index`: fetches the
    // nodes a few places on, and their objects, into the cache.
    static void PrefetchAhead(const TTreeNodes& nodes, int index);
    // The home node of an object: the first node in absolute order that
    // holds it and is no reference node, or null. Constant time.
    TTreeNode* FindObjectNode(TObject* object);
    // Whether any node holds the object.
    bool Holds(const TObject* object);

    // Generations (ObjectTree.cpp). What points into the tree keeps the
    // generation it was made under, and is stale once that has moved on.
    unsigned Generation() const { return FGeneration; }
    bool IsCurrent(unsigned generation) const { return generation == FGeneration; }
    // Forgets every pointer into the tree, before its nodes go, and why.
    void Forget(TTreeLoss why);
    // Why the trees since the generation went: ObjectDestroyed when a shown
    // object took one of them with it.
    TTreeLoss LossSince(unsigned generation) const;

private:
    TCustomTreeView& FView;
    // The home node of each object and which objects the tree holds:
    // collected by the build, complete once the tree is sorted.
    TObjectNodeIndex FObjectNodes;
    unsigned FGeneration = 0;  // counts the times the tree was forgotten
    unsigned FObjectLossGeneration = 0;
};
