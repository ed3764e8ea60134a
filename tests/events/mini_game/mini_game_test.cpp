/*
 * Plays the balloon game from the map to its chest and checks the rules behind it: how a reward is
 * kept within its limits, how balloons draw what they hold, how the clock ends the game and what
 * the chest pays. Tests first change the config row of restaurant 1, then open the game, since the
 * running game takes its time and rewards from that row. Popping the centre balloon starts the
 * play, the end of the clock fills rewardItem, and claiming the chest closes the game. The balloon
 * counters are static, so they outlive a single balloon and have to be reset before draws are
 * counted.
 */
#include "events/mini_game/mini_game_controller.h"

#include <tuple>

#include "data/config/game_config_manager.h"
#include "data/config/item_map_configure.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "engine/render/screen.h"
#include "events/mini_game/item_ballons.h"
#include "events/mini_game/table_mini_game.h"
#include "harness/map_test.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

class MiniGameTest : public MapTest {
protected:
    // Returns the row inside the shared table, so what a test writes here is what the game reads.
    // A missing row throws, because there is nothing valid to refer to.
    static ItemMiniGame& FirstRow() {
        for (ItemMiniGame& row : GameConfigManager::Instance()->talbeMiniGame->listItemMini) {
            if (row.id_map == 1) return row;
        }
        throw std::runtime_error("no row for restaurant 1");
    }

    // Goes through the map first, as a player does, and gives the popup two frames to come up. The
    // result is empty if no game started, which is why callers assert it before use.
    static Ref<MiniGameController> OpenGame() {
        EnterMap();
        PopupManager::Open(UIConstants::UIMiniGame);
        RunFrames(2);
        return MiniGameController::Instance();
    }
};

TEST(MiniGameRules, EachRewardIsClampedBetweenItsLeastAndMost) {
    struct Case {
        int perBalloon, popped, least, most, expected;
    };
    // Traced: 50 x 0 = 0 is raised to 100, 50 x 10 = 500 is cut to 300, 50 x 4 = 200 lies between
    // and stays, and 1 x 2 = 2 sits exactly on its upper limit.
    for (const Case& reward :
         {Case{50, 0, 100, 300, 100}, Case{50, 10, 100, 300, 300}, Case{50, 4, 100, 300, 200}, Case{1, 2, 1, 2, 2}}) {
        EXPECT_EQ(MiniGameController::Clamp(reward.perBalloon, reward.popped, reward.least, reward.most),
                  reward.expected)
            << reward.perBalloon << " x " << reward.popped;
    }
}

// A phone keeps 150 free at each side of the game; a tablet gives it the whole width.
TEST_F(MiniGameTest, ThePhonesGameKeepsItsSidesFree) {
    for (const auto& [width, height, side] : {std::tuple{1920, 1080, 150.f}, std::tuple{2048, 1536, 0.f}}) {
        Screen::SetSize(width, height);
        const Ref<MiniGameController> game = OpenGame();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->root->OffsetMin(), Vec2(side, 0)) << width << "x" << height;
        // The right edge is measured inwards, so the same margin appears with a minus sign.
        EXPECT_EQ(game->root->OffsetMax(), Vec2(-side, 0)) << width << "x" << height;
        // The window is destroyed before the next size is set, so that each pass lays out a new
        // one.
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIMiniGame);
        RunFrames(1);
    }
    // The screen size is static and would otherwise carry over into whatever runs next.
    Screen::SetSize(1920, 1080);
}

TEST_F(MiniGameTest, ARestaurantWithoutARowPlaysTheFirstOnes) {
    EXPECT_EQ(MiniGameController::RowOf(999).id_map, 1);
    // Restaurant 4 has a row of its own, which shows that the fallback is used only where none is
    // found.
    EXPECT_EQ(MiniGameController::RowOf(4).id_map, 4);
    const GameRewards least = MiniGameController::GetRewardUnlockRest(999);
    ASSERT_EQ(least.config.size(), 4u);
    EXPECT_EQ(least.config[0].quantity, FirstRow().rewardCoinMin);
    // Gems come last here, at index 3, while the reward of a finished game has its gem amount at
    // index 1. Code that reads these lists by position must not mix the two.
    EXPECT_EQ(least.config[3].type, REWARD_TYPE::GEM);
}

TEST_F(MiniGameTest, WithoutLimitsEveryBalloonHoldsCoins) {
    // Counts left by earlier draws would use up the limits and spoil the totals, so each series
    // starts with a reset.
    ItemBallons::ResetCounters(REWARD_TYPE::FLASH_FRY);
    for (int balloon = 0; balloon < 40; ++balloon) {
        EXPECT_EQ(ItemBallons::DrawReward(4, 10, 1, 300, 0, 0, 0).type, REWARD_TYPE::COIN);
    }
    EXPECT_EQ(ItemBallons::numBallCoinDone, 40);

    ItemBallons::ResetCounters(REWARD_TYPE::FLASH_FRY);
    // The last three arguments limit the gem, heart and boost balloons, in that order. With 200
    // draws each limit is reached, and the exact counts below show that none is passed.
    for (int balloon = 0; balloon < 200; ++balloon) ItemBallons::DrawReward(4, 10, 1, 300, 2, 3, 1);
    EXPECT_EQ(ItemBallons::numBallGemDone, 2);
    EXPECT_EQ(ItemBallons::numBallHeartDone, 3);
    EXPECT_EQ(ItemBallons::numBallBoostDone, 1);
}

// The clock shows the time left after each second, says time is up at zero, and ends the game one second later.
TEST_F(MiniGameTest, TheClockCountsDownAndWarnsInItsLastSeconds) {
    FirstRow().time_play = 30;
    const Ref<MiniGameController> game = OpenGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(TextOf("txtTimeMini"), "30s");
    Tap("ballCenter/ballonsObj");
    // The game counts as played from the tap that starts it, not from its end.
    EXPECT_EQ(DataUtils::GetInt("keySavePlayedMinigameInRes1"), 1);
    // The extra 0.05 puts each check just after a tick instead of on it. From here, 25.05 seconds
    // leave 5, 30.05 show that time is up, and 31.05 end the game.
    RunFor(1.05f);
    EXPECT_EQ(TextOf("txtTimeMini"), "29s");
    RunFor(24);
    EXPECT_EQ(TextOf("txtTimeMini"), "5s");
    EXPECT_TRUE(game->isShowAnimationCoutTimeEnd);
    RunFor(5);
    EXPECT_EQ(TextOf("txtTimeMini"), "Time's up!");
    EXPECT_FALSE(game->isEndMiniGame);
    RunFor(1);
    EXPECT_TRUE(game->isEndMiniGame);
}

TEST_F(MiniGameTest, NoBalloonPoppedGivesTheLeastAndALateTapNothing) {
    FirstRow().time_play = 2;
    const int gems = DataManager::GetDataCurrency()->Gems();
    const Ref<MiniGameController> game = OpenGame();
    // Starts the play without popping the centre balloon, so no balloon at all counts towards the
    // chest. Two seconds of play and one more for the end fit in the four that follow.
    game->FinishTutorialMini();
    RunFor(4);
    ASSERT_TRUE(game->isEndMiniGame);
    ASSERT_EQ(game->rewardItem.config.size(), 4u);
    EXPECT_EQ(game->rewardItem.config[0].quantity, FirstRow().rewardCoinMin);
    EXPECT_EQ(game->rewardItem.config[1].quantity, FirstRow().rewardGemMin);
    EXPECT_EQ(game->rewardItem.config[2].quantity, FirstRow().rewardHeartMin);
    // The chest is noted as claimed when the game ends, before its button is tapped.
    EXPECT_EQ(APIItemMapSupport::GetKeyClaimGiftUnlockRest(1), 1);

    const int popped = ItemBallons::numBallCoinDone;
    // Calls the handler directly, as a tap that arrives after the end would: it must refuse the
    // balloon and leave the count alone.
    EXPECT_FALSE(game->OnBalloonTapped(*game->listBalloons.at(0)));
    EXPECT_EQ(ItemBallons::numBallCoinDone, popped);
    RunFor(3);
    Tap("btnClaim");
    RunFor(8);
    // The exact sum shows that the chest is paid once, although its claim was noted earlier.
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + FirstRow().rewardGemMin);
    EXPECT_FALSE(MiniGameController::Instance());
}

// The centre balloon that starts the game holds a reward of its own, which it shows and which counts in the chest.
TEST_F(MiniGameTest, TheCentreBalloonShowsAndCountsItsReward) {
    ItemMiniGame& row = FirstRow();
    row.time_play = 2;
    // With no gem, heart or boost balloons allowed, the centre one can hold nothing but coins,
    // which makes its draw certain.
    row.numball_Gem = row.numball_Heart = row.numball_Boost = 0;
    // Set 50 above the least, so one popped balloon gives more than the lower limit. At or below
    // that limit, the chest would hold the same amount whether the balloon counted or not.
    row.rewardCoin = row.rewardCoinMin + 50;
    const Ref<MiniGameController> game = OpenGame();
    ASSERT_TRUE(game);
    Tap("ballCenter/ballonsObj");
    EXPECT_EQ(ItemBallons::numBallCoinDone, 1);
    const Ref<ItemBallons> centre = game->ballCenter;
    EXPECT_FALSE(centre->ballonsObj->IsActiveSelf());
    EXPECT_TRUE(centre->rewardObj->IsActiveSelf());
    EXPECT_EQ(centre->txtNumReward->GetText(), "+" + std::to_string(row.rewardCoin));
    RunFor(4);
    ASSERT_TRUE(game->isEndMiniGame);
    EXPECT_EQ(game->rewardItem.config[0].quantity, row.rewardCoin);
}

// Through the game to its chest, by taps alone; claiming it leads to the list of restaurants.
TEST_F(MiniGameTest, TheGamesChestLeadsToTheList) {
    FirstRow().time_play = 6;
    const Ref<MiniGameController> game = OpenGame();
    ASSERT_TRUE(RunUntil([] { return Shows("ballCenter"); }, 10));
    const int gems = DataManager::GetDataCurrency()->Gems();
    Tap("ballCenter/ballonsObj");
    RunFor(2.5f);
    int popped = 0;
    // The pause sits in the loop's step, so it also runs after a try that found no balloon on the
    // screen, giving new ones time to appear.
    for (int tries = 0; tries < 6; ++tries, RunFor(0.3f)) {
        if (!Shows("ballonsObj")) continue;
        Tap("ballonsObj");
        ++popped;
    }
    EXPECT_GT(popped, 0);
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }, 10));
    Tap("btnClaim");
    ASSERT_TRUE(RunUntil([] { return bool(UINavigation::Instance()); }, 10));
    RunFor(4);
    // At least the least amount and not exactly it, since the balloons popped on the way may hold
    // gems of their own.
    EXPECT_GE(DataManager::GetDataCurrency()->Gems(), gems + FirstRow().rewardGemMin);
    EXPECT_EQ(APIItemMapSupport::GetKeyClaimGiftUnlockRest(1), 1);
    EXPECT_FALSE(MiniGameController::Instance());
}

// An older save may hold a grand opening owed from a last chest claimed before: the chest is paid, and the map neither
// replays the game nor leaves the key changed.
TEST_F(MiniGameTest, AnOpeningOwedInAnOlderSaveReplaysNothing) {
    const ItemMapConfigure& first = *APIItemMapSupport::GetItemMapConfigure(1);
    // Builds a save with the restaurant finished: every level at stage 3, the level count full,
    // the keys reached and the chest already claimed.
    for (int level = 1; level <= first.num_level; ++level) DataManager::SetLevelStage(1, level, 3);
    DataManager::SetRestaurantLevels(1, first.num_level);
    DataManager::SetRestaurantKeys(1, APIItemMapSupport::GetKeyRequireToUnlockRest(1));
    APIItemMapSupport::SetKeyClaimGiftUnlockRest(1);
    DataUtils::SetInt("keyGrandOpeningOwed1", 1);

    EnterMap();
    // Leaves the map several seconds in which it could open the game, so that its absence means
    // something.
    RunFor(6);
    EXPECT_FALSE(MiniGameController::Instance());
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIMiniGame));
    EXPECT_EQ(DataUtils::GetInt("keyGrandOpeningOwed1"), 1);
}

}  // namespace
