#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/SysUtils.h"

namespace {

// A component's address as a plain number, still comparable once it is freed.
using TId = std::uintptr_t;
TId Id(const TComponent* c) { return reinterpret_cast<TId>(c); }

// Records the notifications it hears and counts live instances.
class TProbe : public TComponent {
public:
    explicit TProbe(TComponent* owner) : TComponent(owner) { ++Alive; }
    ~TProbe() override { --Alive; }
    void Notification(TComponent* component, TOperation operation) override {
        Heard.emplace_back(Id(component), operation);
        TComponent::Notification(component, operation);
    }
    std::vector<std::pair<TId, TOperation>> Heard;
    static inline int Alive = 0;
};

}  // namespace

TEST(Component, NamesMustBeIdentifiers) {
    TComponent c(nullptr);
    for (const char* bad : {"1x", "a b", "a-b", "x.y", "\xc3\xa9"})
        EXPECT_THROW(c.SetName(bad), EComponentError) << bad;
    for (const char* good : {"Button1", "_x", "x_1", ""}) {
        c.SetName(good);
        EXPECT_EQ(c.GetName(), good);
    }
}

TEST(Component, NamesAreUniqueAmongTheOwnersComponents) {
    TComponent owner(nullptr), other(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    auto* c = new TComponent(&other);
    a->SetName("Button1");
    EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);  // case does not make it another name
    EXPECT_EQ(b->GetName(), "");
    a->SetName("BUTTON1");  // renaming itself is no clash
    c->SetName("Button1");  // another owner's component may share it
    b->SetName("");
    b->SetName("Button2");
    EXPECT_THROW(owner.InsertComponent(c), EComponentError);
    EXPECT_EQ(c->GetOwner(), &other);
    EXPECT_EQ(owner.FindComponent("button2"), b);
}

TEST(Component, OwnerDestroysItsComponents) {
    {
        TProbe owner(nullptr);
        auto* child = new TProbe(&owner);
        new TProbe(child);
        EXPECT_EQ(TProbe::Alive, 3);
        EXPECT_EQ(owner.GetComponentCount(), 1);
        EXPECT_EQ(owner.GetComponent(0), child);
        EXPECT_THROW(owner.GetComponent(1), EListError);
    }
    EXPECT_EQ(TProbe::Alive, 0);
}

TEST(Component, RemovalAndMovingBetweenOwners) {
    TProbe first(nullptr), second(nullptr);
    auto* c = new TComponent(&first);
    ASSERT_EQ(first.Heard.size(), 1u);
    EXPECT_EQ(first.Heard[0], std::make_pair(Id(c), opInsert));

    second.InsertComponent(c);  // moves it
    EXPECT_EQ(first.GetComponentCount(), 0);
    EXPECT_EQ(c->GetOwner(), &second);
    EXPECT_EQ(first.Heard.back(), std::make_pair(Id(c), opRemove));

    second.RemoveComponent(c);
    EXPECT_EQ(c->GetOwner(), nullptr);
    EXPECT_EQ(second.GetComponentCount(), 0);
    delete c;  // no longer owned: its owner's list is not touched

    auto* d = new TComponent(&second);
    TId dId = Id(d);
    delete d;  // leaves its owner's list
    EXPECT_EQ(second.GetComponentCount(), 0);
    EXPECT_EQ(second.Heard.back(), std::make_pair(dId, opRemove));
}

TEST(Component, FreeNotificationWorksBothWays) {
    TProbe watcher(nullptr);
    auto* watched = new TProbe(nullptr);
    watcher.FreeNotification(watched);
    TId watchedId = Id(watched);
    delete watched;
    ASSERT_EQ(watcher.Heard.size(), 1u);
    EXPECT_EQ(watcher.Heard[0], std::make_pair(watchedId, opRemove));

    // The other side hears it too, and a link once heard is gone.
    auto* early = new TProbe(nullptr);
    TProbe late(nullptr);
    early->FreeNotification(&late);
    delete early;
    EXPECT_EQ(late.Heard.size(), 1u);

    auto* unlinked = new TProbe(nullptr);
    watcher.FreeNotification(unlinked);
    watcher.RemoveFreeNotification(unlinked);
    delete unlinked;
    EXPECT_EQ(watcher.Heard.size(), 1u);
}
