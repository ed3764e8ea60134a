#include "data/save/data_manager.h"
#include "events/mini_game/mini_game_controller.h"
#include "harness/map_test.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/navi_item.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

namespace {

using Map = APIItemMapSupport;

// The player's way through the café and into the deli, by taps alone once the save is set up.
class RestaurantJourneyTest : public MapTest {
protected:
    // Levels won at their first tier, with the chests of the stages before the last level claimed.
    static void WinUpTo(int lastLevel) {
        for (int level = 1; level <= lastLevel; ++level) {
            DataManager::SetLevelStage(1, level, 1);
            if (level < lastLevel && Map::HasRewardByLevel(1, level)) APILevelSupport::SetKeyClaimGiftState(1, level);
        }
        DataManager::SetRestaurantLevels(1, lastLevel);
        DataManager::SetRestaurantKeys(1, lastLevel);
        DataManager::GetDataRes(1)->SetStars(lastLevel);
    }

    // Wins the level whose goal window is open, and waits for the map.
    static void WinShownLevel() {
        RunScript(
            "until btnPlay\ntap btnPlay\nuntil pauseButton 60\nautoplay\nuntil btnGreat\ntap btnGreat\nuntil "
            "btnNextLevel 60");
    }

    static int KeyBoxKeys() {
        const std::string count = UISelectLevel::Instance()->itemLevelKey->txtKeyRequire->GetText();
        return std::stoi(count.substr(0, count.find('/')));
    }
};

TEST_F(RestaurantJourneyTest, AWonKeyFliesToTheKeyBoxAndItsStageChestOpensTheNextLevels) {
    WinUpTo(4);
    EnterMap();
    ClaimDailyBonus();
    RunScript("tap slot1/btnLevel#2");
    WinShownLevel();
    EXPECT_EQ(KeyBoxKeys(), 4) << "one key too few while it flies";
    ASSERT_TRUE(RunUntil([] { return KeyBoxKeys() == 5; }, 10));

    const int gems = Gems();
    ClaimGift();
    ASSERT_TRUE(RunUntil([] { return UISelectLevel::Instance()->NumLevelShow == 10; }, 10));
    EXPECT_GT(Gems(), gems);
    RunFor(3);
    RunScript("expect slot1/btnLevel#2 5\ntap btnNextLevel");
    RunScript("until btnPlay\nexpect normalRoot/txtNameRestaurant Level 6-1");
}

TEST_F(RestaurantJourneyTest, TheLastChestOpensTheDeliWhichTheListGoesToAndTheMapPagesBetween) {
    WinUpTo(19);
    EnterMap();
    // The last level is played with the upgrades it expects.
    RunScript("level 1 20 1\nautoplay\nuntil btnGreat\ntap btnGreat\nuntil btnNextLevel 60");
    ClaimGift();
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), 1);

    // The chest leads straight to the list, without a game between; the list presses the deli's unlock: the deli ships
    // with the game, so it can be played at once.
    const auto deli = [] {
        const Ref<UINavigation> list = UINavigation::Instance();
        return list ? list->GetNaviItemByIndexRest(Map::GetIndexResById(4)) : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return deli() && deli()->State() == NaviItemState::UnlockDownloaded; }, 20));
    EXPECT_FALSE(MiniGameController::Instance());
    // Its unlock plays first, highlighted, and holds the list until it ends.
    EXPECT_EQ(UINavigation::Instance()->mapIdHightLight, 4);
    ASSERT_TRUE(RunUntil([] { return UINavigation::mapIdPlayAnimUnLock == -1; }, 10));
    RunFor(1);
    TapAt(ScreenCenter(deli()->btnMain->node()));
    ASSERT_TRUE(RunUntil([] { return MapContext::Restaurant() == 4 && !UINavigation::Instance(); }, 10));

    // The deli opens its doors with a gift, which flies to the top bar.
    const int gems = Gems();
    RunScript("until btnOk 20\nwait 1\ntap btnOk\ngone UIUnlockNewRest 10");
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(DataManager::GetDataRes(4)->ClaimRewardOpen(), 1);

    // Paging: back to the café and on to the deli again, by the map's arrows, once the café's beginner offer has
    // been turned down, the day's bonus claimed and the award's alert that the map shows after it put off.
    RunScript("wait 2\ntry tap UIFlavorPack/btnClose\nwait 1");
    ClaimDailyBonus();
    RunScript("until UIAlertAchievement 5\ntap UIAlertAchievement/root/btnClose\nwait 1\ntap btnPrevious\nwait 2");
    EXPECT_EQ(MapContext::Restaurant(), 1);
    RunScript("tap btnNext\nwait 2");
    EXPECT_EQ(MapContext::Restaurant(), 4);
    RunScript("tree\ntap btnPrevious\nwait 2");

    // A level won once is played again for its second star.
    RunScript("tap slot0/btnLevel#1\nuntil btnPlay\nexpect normalRoot/txtNameRestaurant Level 1-2");
    WinShownLevel();
    EXPECT_EQ(DataManager::GetLevelStage(1, 1), 2);
}

}  // namespace
