/*
 * Moves the server's date from visit to visit and counts how often the popup check lets the chain
 * go on, to show that the gift holds the chain until it is claimed.
 */
#include "ui/welcome_back/welcome_back_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "foundation/time/time_utils.h"
#include "harness/reward_test.h"

namespace {

using WelcomeBackTest = RewardTest;

TEST_F(WelcomeBackTest, GivesOnceAfterEnoughDaysAndThenResumesTheChain) {
    TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    global.welcome_back_unlock = LevelConfigure(1, 2, 1);
    DataManager::SetRestaurantLevels(1, 2);
    global.welcome_back_days = 8;
    global.welcome_back_reward = {{REWARD_TYPE::GEM, 30}};
    int steps = 0;
    const Action check = WelcomeBackManager::CanAutoPopup([&] { ++steps; });
    const auto visitOn = [&](int day) {
        TimeUtils::SyncServerTime(DateTime(2024, 7, day, 12));
        check();
    };

    check();
    EXPECT_EQ(DataManager::GetDataModel().common->GetString("wcb_t"), "") << "stored without the server's time";
    visitOn(1);
    visitOn(8);
    EXPECT_EQ(steps, 3);

    const int before = Gems();
    // Day 8 came 7 days after day 1, one short of the 8 set above; day 16 is 8 days after day 8,
    // so the gift stops the step.
    visitOn(16);
    EXPECT_EQ(steps, 3);
    ClaimGift();
    visitOn(16);
    // One step comes from closing the gift, one from the repeated check.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(Gems(), before + 30);
}

}  // namespace
