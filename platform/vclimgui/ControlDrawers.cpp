#include "vclimgui/ControlDrawers.h"

#include <stdexcept>
#include <unordered_map>

namespace vclimgui {

namespace {

// Filled as the renderer loads, by drawers in files whose order of
// initialisation is not known: made on first use.
std::unordered_map<TClass, ControlDrawer>& drawers() {
    static std::unordered_map<TClass, ControlDrawer> table;
    return table;
}

}  // namespace

const ControlDrawer* drawerFor(TClass cls) {
    const auto& table = drawers();
    for (TClass c = cls; c; c = c->ClassParent())
        if (const auto found = table.find(c); found != table.end()) return &found->second;
    return nullptr;
}

DrawerRegistration::DrawerRegistration(TClass drawn, std::function<void(PaintContext&, TControl&, const Rect&)> paint) {
    if (!drawers().try_emplace(drawn, ControlDrawer{drawn, std::move(paint)}).second)
        throw std::logic_error("a second drawer for " + drawn->ClassName().str());
}

}  // namespace vclimgui
