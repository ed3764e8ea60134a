#include "drive/autoplay/autoplay.h"

#include "engine/ui/input.h"
#include "kitchen/kitchen_test.h"

namespace {

using Gameplay::GameplayManager;

// Notes the time of every finger that comes down.
class TapClock : public Component {
    COMPONENT(TapClock, Component);

    std::vector<double> taps;

protected:
    void Update() override {
        if (Input::PointerPressed()) taps.push_back(Clock::RealTime());
    }
};
COMPONENT_FIELDS(TapClock);

class AutoplayTest : public KitchenTest, public testing::WithParamInterface<int> {};

TEST_P(AutoplayTest, ServesEveryCustomerWithoutWaste) {
    Enter(GetParam(), 10, 1);
    drive::Autoplay();
    EXPECT_GT(GameplayManager::ServedCusNumber, 4);
    EXPECT_EQ(GameplayManager::CusLeavedCount, 0);
    EXPECT_EQ(GameplayManager::BurntCount, 0);
    EXPECT_EQ(GameplayManager::TrashedCount, 0);
}

// A double tap is two taps, so a rest after each gesture alone would let four taps fall within a second.
TEST_P(AutoplayTest, TapsNoFasterThanAPerson) {
    // The last level keeps the hands busiest.
    Enter(GetParam(), 20, 1);
    const Ref<TapClock> clock = Node::Create("tap clock")->AddComponent<TapClock>();
    drive::Autoplay();
    ASSERT_GT(clock->taps.size(), 20u);
    for (size_t fourth = 3; fourth < clock->taps.size(); ++fourth) {
        EXPECT_GT(clock->taps[fourth] - clock->taps[fourth - 3], 0.999) << "tap " << fourth;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInRestaurants, AutoplayTest, testing::Values(1, 4));

}  // namespace
