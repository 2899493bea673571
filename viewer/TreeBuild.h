// The build of the object tree below a node: the folders and object nodes
// that AddChildNodes, AddObjectNodes and AddComponentNodes add, in the order
// their recursive definition adds them, walked depth first on a work stack
// of its own, so that chains of any depth leave the call stack alone. A
// folder is made when its first child comes (and put where the recursion
// put it), not made and deleted again when it stays empty; the tree, whole
// or cut short, is the same. Past
// TCObjectTree::MaxTreeNodes nodes in the tree it raises ETreeTooLarge.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "plist/PList.h"
#include "viewer/ObjectTree.h"

class TTreeBuild {
public:
    // Each object node it makes goes to the index, with whether it may be a home.
    TTreeBuild(TTreeNodes& nodes, TObjectNodeIndex& index, const TTreeSwitches& switches);

    // Each runs the whole walk that its member of TCObjectTree starts.
    void ChildNodes(TTreeNode* node, TComponent* component);
    void ObjectNodes(TTreeNode* parent, TObject* object);
    void ComponentNodes(TTreeNode* parent, TObject* object);

private:
    // What is left to do for one node, most recent last. A start reads what
    // it needs when it is reached, as the recursion would read it then.
    struct TStep {
        enum TKind : std::uint8_t { StartObjects, StartComponents, FillObjects, FillComponents };
        TKind Kind;
        bool ControlsDue = false;
        bool Plain = false;  // a fill's object is no component
        int Next = 0;        // the property or owned component to take next
        TTreeNode* Node;     // the parent for a start; the node whose folders a fill fills
        TObject* Object;     // a component for the steps of components
        // A fill's folders ("Objects", or "Components" and "Controls"), made
        // when their first child comes; until then they are due: the
        // recursion would have made them already.
        TTreeNode* Folder = nullptr;
        TTreeNode* Controls = nullptr;
        std::unique_ptr<TCClassesPropInfoList> Properties = nullptr;
    };

    enum TFolder { ObjectsFolder, ComponentsFolder, ControlsFolder };

    void Walk(TTreeNode* from);
    // `plain`: the object is no component.
    void StartObjects(TTreeNode* parent, TObject* object, bool plain);
    void StartComponents(TTreeNode* parent, TComponent* owner);
    void FillObjects(TStep& step);
    void FillComponents(TStep& step);
    std::unique_ptr<TCClassesPropInfoList> ClassesList(TObject* object);
    // Last among the parent's children, or before `before`, one of them.
    TTreeNode* MakeFolder(TTreeNode* parent, TFolder which, TTreeNode* before = nullptr);
    TTreeNode* MakeComponentsFolder(const TStep& step);
    // A failed walk leaves every folder the recursion would have left.
    void MakeDueFolders();
    // As the recursion would raise ETreeTooLarge here, counting its due
    // folders. Inline: asked for every node and folder.
    void CheckBudget() const {
        if (FNodes.GetCount() + FDueFolders >= TCObjectTree::MaxTreeNodes) [[unlikely]]
            RaiseTooLarge();
    }
    [[noreturn]] static void RaiseTooLarge();
    // An object node, handed to the index with whether it may be a home.
    TTreeNode* AddNode(TTreeNode* parent, const TNodeCaptionPieces& caption, TObject* data, int image, bool home);
    bool IsPlainObject(const TObject* object) const;
    bool IsReference(TObject* object, TTreeNode* holder) const;

    TTreeNodes& FNodes;
    TObjectNodeIndex& FIndex;
    const TTreeSwitches FSwitches;
    const TClass FComponentClass;
    const TClass FControlClass;
    const TClass FWinControlClass;
    std::vector<TStep> FSteps;
    int FDueFolders = 0;
    // Lists of finished fills, filled again for the next objects.
    std::vector<std::unique_ptr<TCClassesPropInfoList>> FSpareLists;
    // The plain objects on the path from the root to the node being filled:
    // one of them met again would repeat that path forever.
    std::unordered_set<const TObject*> FOnPath;
};
