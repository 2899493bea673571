// A walk over an object graph that reaches what the viewer's tree shows,
// through the same type information and the same class tests as the
// viewer's build (the class-typed property list of each object, the
// components each one owns), under the viewer's default view switches. It
// hands each node it meets to a builder, which makes of it what it wants:
// nothing (the part of a rebuild that walking the graph costs), captions
// (the part that making them costs too), or a tree of another toolkit.
//
// A builder has a node type and makes the root, folders and object nodes:
//   TNode Root(TComponent* root);
//   TNode Folder(TNode parent, int folder);   // one of the TFolder values
//   TNode Object(TNode folder, std::string_view type, std::string_view value, TObject* data, int image);
// An object node's caption is the NodeCaption of type and value. Each
// parent's children come in the order the viewer adds them, so that a
// stable sort gives the viewer's order among equal captions too.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "plist/PList.h"
#include "vcl/Controls.h"
#include "viewer/ImageIndex.h"

namespace graph_walk {

enum TFolder { ObjectsFolder, ComponentsFolder, ControlsFolder };
inline constexpr const char* FolderCaptions[] = {"Objects", "Components", "Controls"};
inline constexpr int FolderImages[] = {ImageIndex::ObjectsFolder, ImageIndex::ComponentsFolder,
                                       ImageIndex::ControlsFolder};

inline std::string_view ClassNameOf(const TObject* object) { return object->ClassInfo()->Name.View(); }

// What GetObjectCaption shows after the type: a component's name ("???"
// when it has none), or for a plain object the property's name.
inline std::string_view ValueOf(TObject* held, PPropInfo prop) {
    if (!held->InheritsFrom(TComponent::StaticClass())) return prop->Name.View();
    const AnsiString& name = static_cast<TComponent*>(held)->GetName();
    return name.IsEmpty() ? std::string_view("???") : std::string_view(name);
}

}  // namespace graph_walk

template <class Builder>
void WalkGraph(TComponent* root, Builder& builder) {
    using TNode = typename Builder::TNode;
    using namespace graph_walk;
    struct TVisit {
        TObject* Object;
        TNode Node;
        // Plain objects from the nearest component down to this one; a
        // plain object already among them is shown but not expanded again.
        std::size_t Depth;
    };
    const TClass componentClass = TComponent::StaticClass();
    const TClass controlClass = TControl::StaticClass();
    const TClass winControlClass = TWinControl::StaticClass();

    std::vector<TVisit> pending{{root, builder.Root(root), 0}};
    std::vector<TObject*> path;
    // One list filled again for each object, as the viewer reuses its lists.
    TCClassesPropInfoList properties(nullptr);
    while (!pending.empty()) {
        TVisit visit = pending.back();
        pending.pop_back();
        bool component = visit.Object->InheritsFrom(componentClass);
        path.resize(visit.Depth);
        if (!component) path.push_back(visit.Object);

        properties.Fill(visit.Object);
        TNode folders[3]{};
        bool made[3] = {false, false, false};
        auto folder = [&](TFolder which) {
            if (!made[which]) folders[which] = builder.Folder(visit.Node, which);
            made[which] = true;
            return folders[which];
        };
        for (int i = 0; i < properties.Count(); ++i) {
            TObject* held = properties.GetObject(i);
            if (!held) continue;
            PPropInfo prop = properties.GetItem(i);
            TNode node = builder.Object(folder(ObjectsFolder), (*prop->PropType)->Name.View(), ValueOf(held, prop),
                                        held, ImageIndex::ObjectNode);
            if (!held->InheritsFrom(componentClass) && std::find(path.begin(), path.end(), held) == path.end())
                pending.push_back({held, node, path.size()});
        }
        // Only listed components are visited: those reached through a property are leaves.
        if (!component) continue;

        auto* owner = static_cast<TComponent*>(visit.Object);
        for (int i = 0; i < owner->GetComponentCount(); ++i) {
            TComponent* owned = owner->GetComponent(i);
            if (owned->GetName().IsEmpty()) continue;
            const TClass cls = owned->ClassType();
            bool control = cls->InheritsFrom(controlClass);
            int image = !control                             ? ImageIndex::ObjectNode
                        : cls->InheritsFrom(winControlClass) ? ImageIndex::WinControl
                                                             : ImageIndex::Control;
            TNode node = builder.Object(folder(control ? ControlsFolder : ComponentsFolder), ClassNameOf(owned),
                                        owned->GetName(), owned, image);
            pending.push_back({owned, node, 0});
        }
    }
}

struct TWalkResult {
    int Nodes = 0;                  // object nodes and folders, as the tree has them
    std::size_t CaptionLength = 0;  // of every caption made
};

// The walk alone, counting nodes; with makeCaptions also composing each
// caption as the viewer does.
TWalkResult WalkGraph(TComponent* root, bool makeCaptions);
