/*
 * Lets the autoplayer run one level in each of two restaurants.
 */
#include "tools/drive/autoplay/autoplay.h"

#include "kitchen/kitchen_test.h"

namespace {

using Gameplay::GameplayManager;

class AutoplayTest : public KitchenTest, public testing::WithParamInterface<int> {};

TEST_P(AutoplayTest, ServesEveryCustomerWithoutWaste) {
    Enter(GetParam(), 10, 1);
    drive::Autoplay();
    // Without this, the zero counts below would also pass in a level where nobody came.
    EXPECT_GT(GameplayManager::ServedCusNumber, 4);
    EXPECT_EQ(GameplayManager::CusLeavedCount, 0);
    EXPECT_EQ(GameplayManager::BurntCount, 0);
    EXPECT_EQ(GameplayManager::TrashedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltInRestaurants, AutoplayTest, testing::Values(1, 4));

}  // namespace
