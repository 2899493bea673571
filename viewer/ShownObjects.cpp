/*
 * Answers membership by binary search in a sorted copy of the nodes' data pointers, kept between
 * calls until Forget.
 */
#include "viewer/ShownObjects.h"

#include <algorithm>
#include <functional>

bool TShownObjects::Holds(const TTreeNodes& nodes, const void* object) {
    if (!FCollected) {
        FObjects.clear();
        FObjects.reserve(static_cast<std::size_t>(nodes.GetCount()));
        for (int i = 0; i < nodes.GetCount(); ++i)
            if (const void* data = nodes.GetNodeFromIndex(i)->GetData()) FObjects.push_back(data);
        // std::less orders unrelated pointers totally, which plain < does not promise; the search
        // below needs this same order.
        std::sort(FObjects.begin(), FObjects.end(), std::less<>());
        FObjects.erase(std::unique(FObjects.begin(), FObjects.end()), FObjects.end());
        // Set last, so that if collecting throws, the next call clears the partial list and starts
        // again.
        FCollected = true;
    }
    return std::binary_search(FObjects.begin(), FObjects.end(), object, std::less<>());
}

void TShownObjects::Forget() {
    FObjects = {};
    FCollected = false;
}
