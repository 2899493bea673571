// Controls nested deeper than any form nests them, each parented to the one
// before: put together in linear time, and gone with the topmost on a
// bounded stack, leaving their owner's list as they go.
#include <gtest/gtest.h>

#include <memory>

#include "rtl/SysUtils.h"
#include "vcl/Controls.h"

namespace {

// A chain below `top` of `depth` controls owned by `owner`; the deepest.
TWinControl* Chain(TWinControl* top, int depth, TComponent* owner) {
    TWinControl* deepest = top;
    for (int i = 1; i < depth; ++i) {
        auto* control = new TWinControl(owner);
        control->SetParent(deepest);
        deepest = control;
    }
    return deepest;
}

TEST(DeepControls, AParentChainOfAnyDepthGoesWithItsTopControl) {
    auto* top = new TWinControl(nullptr);
    TWinControl* deepest = Chain(top, 100'000, nullptr);
    EXPECT_THROW(top->SetParent(deepest), EInvalidOperation) << "still no control below itself";
    delete top;
}

TEST(DeepControls, ControlsOfADeepChainLeaveTheirOwnerAsTheyGo) {
    constexpr int Depth = 1'000;
    TComponent owner(nullptr);
    auto* top = new TWinControl(&owner);
    Chain(top, Depth, &owner);
    auto* other = new TWinControl(&owner);
    EXPECT_EQ(owner.GetComponentCount(), Depth + 1);
    delete top;
    ASSERT_EQ(owner.GetComponentCount(), 1);
    EXPECT_EQ(owner.GetComponent(0), other);
}

}  // namespace
