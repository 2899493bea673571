// A resource leaves out a property whose value is its published default, so
// a default that differs from what a fresh object holds would change what a
// form read back shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/Properties.h"
#include "vcl/Registration.h"

namespace {

struct TDefaultHeld {
    std::string Path;  // "TLabel.Font.Pitch"
    int Default;
    int Held;
};

// Every property with a default of the object and of what it owns: the
// persistent objects its class-typed properties hold (components are
// references, not owned) and, for a collection, an item added to it.
void CollectDefaults(TObject* object, const std::string& path, std::set<TObject*>& seen,
                     std::vector<TDefaultHeld>& found) {
    if (!seen.insert(object).second) return;
    if (auto* collection = dynamic_cast<TCollection*>(object))
        CollectDefaults(collection->Add(), path + "[0]", seen, found);
    for (PPropInfo prop : object->ClassType()->Properties()) {
        const std::string name = path + "." + prop->Name.ToAnsi().str();
        if (prop->Default != NoDefault) found.push_back({name, prop->Default, GetOrdProp(object, prop)});
        if (PropKind(prop) != tkClass) continue;
        TObject* held = GetObjectProp(object, prop);
        if (dynamic_cast<TPersistent*>(held) && !dynamic_cast<TComponent*>(held))
            CollectDefaults(held, name, seen, found);
    }
}

TEST(PublishedDefaults, AFreshObjectOfEveryRegisteredClassHoldsItsDefaults) {
    TComponent owner(nullptr);
    std::set<TObject*> seen;
    std::vector<TDefaultHeld> found;
    for (TClass cls : ComponentClasses())
        CollectDefaults(cls->CreateComponent(&owner), cls->ClassName().str(), seen, found);
    std::set<std::string> paths;
    for (const TDefaultHeld& d : found) {
        EXPECT_EQ(d.Held, d.Default) << d.Path;
        paths.insert(d.Path);
    }
    // Owned objects and collection items are reached, not only the classes.
    for (const char* owned : {"TLabel.Visible", "TLabel.Font.Pitch", "TListView.Columns[0].Width"})
        EXPECT_TRUE(paths.contains(owned)) << owned;
}

}  // namespace
