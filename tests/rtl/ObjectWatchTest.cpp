// The watched pointer: null once its object goes (a component as its end is
// announced, before what it owns; any other object at its last step) and
// told so once; a watch that holds nothing, or another object, hears
// nothing of it. A scoped component is freed once, by whoever comes first.
#include <gtest/gtest.h>

#include "rtl/ObjectWatch.h"

namespace {

class TPlain : public TPersistent {};

// Looks at a watch of its owner while it goes.
class TOwned : public TComponent {
public:
    TOwned(TComponent* owner, const TObjectWatch<TComponent>& watch, bool& ownerForgotten)
        : TComponent(owner), FWatch(watch), FOwnerForgotten(ownerForgotten) {}
    ~TOwned() override { FOwnerForgotten = !FWatch; }

private:
    const TObjectWatch<TComponent>& FWatch;
    bool& FOwnerForgotten;
};

TEST(ObjectWatch, AComponentIsForgottenBeforeWhatItOwnsGoes) {
    int gone = 0;
    auto* owner = new TComponent(nullptr);
    TObjectWatch<TComponent> watch(owner, [&] { ++gone; });
    bool forgotten = false;
    new TOwned(owner, watch, forgotten);
    delete owner;
    EXPECT_TRUE(forgotten);
    EXPECT_FALSE(watch);
    EXPECT_EQ(gone, 1);
}

TEST(ObjectWatch, AnyObjectIsForgottenWhenItGoesAndOnlyTheOneHeld) {
    int gone = 0;
    TObjectWatch<TObject> watch(nullptr, [&] { ++gone; });
    auto* first = new TPlain;
    auto* second = new TPlain;
    watch = first;
    watch = second;
    delete first;
    EXPECT_EQ(watch.get(), second);
    EXPECT_EQ(gone, 0);
    delete second;
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(gone, 1);

    auto* third = new TPlain;
    watch = third;
    watch = nullptr;
    delete third;
    EXPECT_EQ(gone, 1) << "a watch that holds nothing is told nothing";
}

TEST(ObjectWatch, AScopedComponentIsFreedOnceByWhoeverComesFirst) {
    int destroyed = 0;
    TListenerHandle listener = AddDestructionListener([&](TComponent*) { ++destroyed; });
    { TScopedComponent<TComponent> kept(new TComponent(nullptr)); }
    EXPECT_EQ(destroyed, 1);
    {
        TScopedComponent<TComponent> freedBefore(new TComponent(nullptr));
        delete freedBefore.get();
        EXPECT_FALSE(freedBefore);
    }
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
