// An owner of many components finds them by name as one of few does (its
// names go through an index then): case-insensitively, after renames and
// removals, and it still refuses a second component of the same name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rtl/Classes.h"
#include "rtl/SysUtils.h"

namespace {

// Names are given as "Part0" to "Part199" and looked up in capitals. A clash must be noticed
// across case too, so renaming number 7 to "part3" is refused while number 3 holds "Part3".
TEST(ComponentNames, ManyComponentsAreFoundByNameWhateverTheCase) {
    TComponent owner(nullptr);
    std::vector<TComponent*> made;
    for (int i = 0; i < 200; ++i) {
        made.push_back(new TComponent(&owner));
        made.back()->SetName(AnsiString("Part" + std::to_string(i)));
    }
    for (int i = 0; i < 200; ++i) EXPECT_EQ(owner.FindComponent(AnsiString("PART" + std::to_string(i))), made[i]);
    EXPECT_EQ(owner.FindComponent("Part200"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    EXPECT_THROW(made[7]->SetName("part3"), EComponentError);
    // The temporary joins the owner unnamed, and is destroyed again when the refused name throws.
    EXPECT_THROW(TComponent(&owner).SetName("Part5"), EComponentError);
}

// Each step leaves a name that an outdated index could still answer for: a rename, a cleared name,
// a deletion and a move to another owner. After three of them the old name is given to a new
// component, which must be accepted and then found in place of the old one.
TEST(ComponentNames, RenamesAndRemovalsAreFollowed) {
    TComponent owner(nullptr);
    for (int i = 0; i < 100; ++i) (new TComponent(&owner))->SetName(AnsiString("C" + std::to_string(i)));
    TComponent* renamed = owner.FindComponent("C10");
    renamed->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("C10"), nullptr);
    EXPECT_EQ(owner.FindComponent("renamed"), renamed);
    renamed->SetName("");
    EXPECT_EQ(owner.FindComponent("Renamed"), nullptr);
    auto* other = new TComponent(&owner);
    other->SetName("C10");
    EXPECT_EQ(owner.FindComponent("C10"), other);

    TComponent* gone = owner.FindComponent("C20");
    delete gone;
    EXPECT_EQ(owner.FindComponent("C20"), nullptr);
    TComponent* moved = owner.FindComponent("C30");
    TComponent elsewhere(nullptr);
    // Inserting into a second owner takes the component away from the first, so its name must
    // vanish there and be found here.
    elsewhere.InsertComponent(moved);
    EXPECT_EQ(owner.FindComponent("C30"), nullptr);
    EXPECT_EQ(elsewhere.FindComponent("C30"), moved);
    auto* again = new TComponent(&owner);
    again->SetName("C30");
    EXPECT_EQ(owner.FindComponent("c30"), again);
}

// DestroyComponents leaves the owner itself alive, so a lookup afterwards is legitimate and must
// give null, not a pointer to a freed component.
TEST(ComponentNames, DestroyingAManyComponentOwnerFreesThemAll) {
    auto owner = std::make_unique<TComponent>(nullptr);
    for (int i = 0; i < 1000; ++i) (new TComponent(owner.get()))->SetName(AnsiString("X" + std::to_string(i)));
    EXPECT_EQ(owner->GetComponentCount(), 1000);
    owner->DestroyComponents();
    EXPECT_EQ(owner->GetComponentCount(), 0);
    EXPECT_EQ(owner->FindComponent("X1"), nullptr);
}

}  // namespace
