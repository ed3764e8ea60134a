/*
 * Checks the star bar of restaurant 1, from the star a win adds to the box that the map opens for
 * it. A win stores its star at once and leaves a cached mark; entering the map uses up that mark
 * and claims a box whose star count is reached. The tests write the stored keys directly to start
 * just before a claim or after the last one.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "events/star_gift/star_gift_box_controller.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "events/star_gift/table_star_gift.h"
#include "harness/map_test.h"
#include "level/play/gameplay_manager.h"

namespace {

class StarGiftTest : public MapTest {
protected:
    StarGiftTest() { GameConfigManager::Instance()->tableGlobal->ab_test_desgin_star_gift = 1; }
    static int Stars() { return StarGiftBoxManager::GetNumStar(1); }
    static const std::vector<StarGiftBoxModel>& Boxes() { return GameConfigManager::Instance()->tableStarGift->rest1; }
};

TEST_F(StarGiftTest, TheFirstWinGivesTheBarItsFirstStarAndEveryWinOneMore) {
    StarGiftBoxManager::AddStar(1);
    EXPECT_EQ(Stars(), 1) << "a first win that nothing stored would hide the bar for good";
    EXPECT_FALSE(StarGiftBoxManager::IsHide(1));
    EXPECT_TRUE(StarGiftBoxManager::HasCacheAddStar());
    StarGiftBoxManager::AddStar(1);
    EXPECT_EQ(Stars(), 2);
    StarGiftBoxManager::SetHideKey(1);
    StarGiftBoxManager::AddStar(1);
    EXPECT_EQ(Stars(), 2) << "a hidden bar counts nothing";
}

TEST_F(StarGiftTest, TheMapFliesTheStarInAndOpensTheBoxItReachesPaidInItsFrame) {
    DataManager::SetRestaurantLevels(1, 4);
    const StarGiftBoxModel& first = Boxes().front();
    // One star short, so the single AddStar below lands exactly on the first box's requirement.
    DataManager::GetDataRes(1)->SetInt(StarGiftBoxManager::KeyCurrentStar, first.requireStar - 1);
    Gameplay::GameplayManager::CurrentLevel = 4;
    StarGiftBoxManager::AddStar(1);
    ASSERT_EQ(Stars(), first.requireStar);
    // Read before the map is entered, because the claim pays during the map's run.
    const int coinsBefore = DataManager::GetRestaurantCoins(1);
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return StarGiftBoxManager::GetIndexBoxClaimed(1) == 1; }, 20));
    EXPECT_EQ(DataManager::GetRestaurantCoins(1) - coinsBefore, first.rewards.config.front().quantity)
        << "paid with the claim, before the box shows";
    EXPECT_FALSE(StarGiftBoxManager::HasCacheAddStar());
    ClaimGift();
    // The claim does not reset the stars: the bar still shows the full count.
    EXPECT_EQ(TextOf("txtStarCount"), Strings::ToString(first.requireStar));
}

TEST_F(StarGiftTest, TheLastBoxOfTheLastStageHidesTheBarForGood) {
    const StarGiftBoxModel& last = Boxes().back();
    DataManager::GetDataRes(1)->SetInt(StarGiftBoxManager::KeyCurrentStar, last.requireStar);
    DataManager::GetDataRes(1)->SetInt(StarGiftBoxManager::KeyClaimBox, last.giftId);
    // One past the last box's stage, with that box stored as claimed, so nothing is left to earn.
    // SetHideKey is not called here: the bar must end up hidden without it.
    DataManager::GetDataRes(1)->SetInt(StarGiftBoxManager::KeyStage, last.stage + 1);
    EnterMap();
    EXPECT_TRUE(StarGiftBoxManager::IsHide(1));
    EXPECT_FALSE(Shows("starGift"));
}

}  // namespace
