#include "bench/viewer/GraphWalk.h"

#include <algorithm>
#include <vector>

#include "plist/PList.h"
#include "vcl/Controls.h"
#include "viewer/PropViewMain.h"

namespace {

struct TVisit {
    TObject* Object;
    // Plain objects from the nearest component down to this one; a plain
    // object already among them is shown but not expanded again.
    std::size_t Depth;
};

}  // namespace

TWalkResult WalkGraph(TComponent* root, bool makeCaptions) {
    TWalkResult result;
    result.Nodes = 1;
    if (makeCaptions) result.CaptionLength += TPropsView::ComponentCaption(root).Length();
    std::vector<TVisit> pending{{root, 0}};
    std::vector<TObject*> path;
    // One list filled again for each object, as the viewer reuses its lists.
    TCClassesPropInfoList properties(nullptr);
    while (!pending.empty()) {
        TVisit visit = pending.back();
        pending.pop_back();
        auto* component = dynamic_cast<TComponent*>(visit.Object);
        path.resize(visit.Depth);
        if (!component) path.push_back(visit.Object);

        properties.Fill(visit.Object);
        int held = 0;
        for (int i = 0; i < properties.Count(); ++i) {
            TObject* object = properties.GetObject(i);
            if (!object) continue;
            ++held;
            if (makeCaptions) result.CaptionLength += properties.GetObjectCaption(i).Length();
            if (!dynamic_cast<TComponent*>(object) && std::find(path.begin(), path.end(), object) == path.end())
                pending.push_back({object, path.size()});
        }
        result.Nodes += held + (held > 0);
        // Only listed components are visited: those reached through a property are leaves.
        if (!component) continue;

        bool parts = false, controls = false;
        for (int i = 0; i < component->GetComponentCount(); ++i) {
            TComponent* owned = component->GetComponent(i);
            if (owned->GetName().IsEmpty()) continue;
            (dynamic_cast<TControl*>(owned) ? controls : parts) = true;
            ++result.Nodes;
            if (makeCaptions) result.CaptionLength += TPropsView::ComponentCaption(owned).Length();
            pending.push_back({owned, 0});
        }
        result.Nodes += parts + controls;
    }
    return result;
}
