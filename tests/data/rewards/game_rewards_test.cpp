/*
 * Checks how two reward lists are merged and how quantities are worded for display.
 */
#include "data/rewards/game_rewards.h"

#include "harness/engine_test.h"

using enum REWARD_TYPE;

TEST(GameRewards, MergingPairsItemsOfOneTypeInOrder) {
    std::vector<GameRewardItem> first{{GEM, 1}, {GEM, 2}};
    std::vector<GameRewardItem> second{{GEM, 10}, {HEART_ONE, 1}, {GEM, 20}};
    // Pairs by position within a type, 1 + 10 and 2 + 20. The heart has no partner, so it is
    // appended to first, and one entry remains in second.
    GameRewards::TotalGameReward(first, second);
    EXPECT_EQ(WriteJson(first), WriteJson(std::vector<GameRewardItem>{{GEM, 11}, {GEM, 22}, {HEART_ONE, 1}}));
    EXPECT_EQ(Count(second), 1);
}

TEST(GameRewards, QuantitiesReadAsAmountsCountsOrTimes) {
    EXPECT_EQ((GameRewardItem{COIN, 250}.GetQuantityText()), "250");
    EXPECT_EQ((GameRewardItem{MONEY_MAKER, 2}.GetQuantityText()), "x2");
    EXPECT_EQ((GameRewardItem{HEART, 0}.GetQuantityText()), "0s");
    EXPECT_EQ(Strings::Trim(GameRewardItem{COMBO_UNLIMIT, 3600}.GetQuantityText()), "1h");
}
