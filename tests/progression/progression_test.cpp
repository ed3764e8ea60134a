#include "app/guide/table_tutorial_map.h"
#include "app/guide/tutorial_map_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/game_test.h"
#include "level/play/gameplay_manager.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/popups/popup_manager.h"

namespace {

using Map = APIItemMapSupport;

class ProgressionTest : public GameTest {
protected:
    // Without the guided tutorials, which would take the last chest's claim for their own steps.
    ProgressionTest() {
        TutorialMapManager::ListTutorial.clear();
        Map::UpdateKeyUnlockForRest(1);
    }

    // Every first tier holds a key. Chests before the last level won are claimed.
    static void WinUpTo(int lastLevel, int tiers = 1, int restId = 1) {
        for (int level = 1; level <= lastLevel; ++level) {
            DataManager::SetLevelStage(restId, level, tiers);
            if (level < lastLevel && Map::HasRewardByLevel(restId, level))
                APILevelSupport::SetKeyClaimGiftState(restId, level);
        }
        DataManager::SetRestaurantLevels(restId, lastLevel);
        DataManager::SetRestaurantKeys(restId, lastLevel);
    }

    static std::pair<int, int> Recommended(int restId = 1) {
        APILevelSupport::GetListLevelRecoment();
        const LevelConfigure next = APILevelSupport::GetLevelRecoment(restId);
        return {next.NumLevel, next.Class};
    }

    UISelectLevel& ShowPath() {
        APILevelSupport::GetListLevelRecoment();
        Templates::Instantiate("Prefabs/UI/Map/LevelSelect", Stage());
        RunFrames(2);
        return *UISelectLevel::Instance();
    }
};

TEST_F(ProgressionTest, AStageOpensOnlyOnceTheChestBeforeItIsClaimed) {
    EXPECT_EQ(Recommended(), std::pair(1, 1));
    WinUpTo(5);
    EXPECT_EQ(Map::GetLevelShowByKey(1), 5);
    EXPECT_EQ(Map::GetLevelShowByKeyNew(1), 10);
    EXPECT_EQ(Recommended(), std::pair(5, 2));
    // With fewer keys than open levels and no key tier left to win there is nothing to play.
    DataManager::SetRestaurantKeys(1, 4);
    EXPECT_EQ(Recommended(), std::pair(-1, -1));
    DataManager::SetRestaurantKeys(1, 5);

    APILevelSupport::SetKeyClaimGiftState(1, 5);
    EXPECT_EQ(Map::GetLevelShowByKey(1), 10);
    EXPECT_EQ(Recommended(), std::pair(6, 1));
}

TEST_F(ProgressionTest, HigherTiersAndThenReplaysFollowTheLastLevel) {
    WinUpTo(20, 1, 4);
    EXPECT_EQ(Recommended(4), std::pair(1, 2));
    WinUpTo(20, 3, 4);
    EXPECT_EQ(Recommended(4), std::pair(21, APILevelSupport::kReplayTier));

    const ItemMapConfigure row{.num_level = 40, .start_data_level_replay = 21};
    EXPECT_EQ(APILevelSupport::GetRealDataLevelReplayNew(row, 40), std::pair(20, 1));
    EXPECT_EQ(APILevelSupport::GetRealDataLevelReplayNew(row, 41), std::pair(1, 1));
    EXPECT_EQ(APILevelSupport::GetRealDataLevelReplayOld(row, 61), std::pair(21, 3));
}

TEST_F(ProgressionTest, LookupsByIdAndByIndexFollowTheRowsOrder) {
    const std::vector<ItemMapConfigure> shipped = Map::ListItemMap;
    Map::GetConfigureMap({{.id_map = 3}, {.id_map = 1, .num_level = 20, .num_stage = 2}, {.id_map = 7}});
    EXPECT_EQ(Map::GetIndexResById(1), 2);
    EXPECT_EQ(Map::GetIdRestaurantByIndex(0), 3);
    EXPECT_EQ(Map::GetIdRestaurantByIndex(3), -1);
    EXPECT_EQ(Map::GetRestUnlockByIdRest(3), 1);
    EXPECT_EQ(Map::GetRestUnlockByIdRest(7), -1);
    EXPECT_EQ(Map::GetIdPreviousRest(1), 3);
    EXPECT_EQ(Map::GetIdPreviousRest(3), -1);
    EXPECT_TRUE(Map::IsFirstRest(3));
    EXPECT_TRUE(Map::IsLastRest(7));
    EXPECT_EQ(Map::GetTotalStar(1), 40);
    // A restaurant that is not on the map has one tier but no levels, so no stars.
    EXPECT_EQ(Map::GetMaxStageRestaurant(5), 1);
    EXPECT_EQ(Map::GetTotalStar(5), 0);
    DataManager::SetRestaurantKeys(3, 99);
    EXPECT_FALSE(Map::CheckEnoughKeyToUnlockCurrentRest(3));
    Map::GetConfigureMap(shipped);
}

TEST_F(ProgressionTest, AListedRestaurantOffersNoReplayOnlyOnceEveryLevelIsAtItsTopTier) {
    std::vector<int>& listed = GameConfigManager::Instance()->tableGlobal->disable_replay_rest;
    const std::vector<int> shipped = listed;
    listed = {4};
    WinUpTo(20, 2, 4);
    EXPECT_FALSE(APILevelSupport::DisableReplayRest(4));
    WinUpTo(20, 3, 4);
    EXPECT_TRUE(APILevelSupport::DisableReplayRest(4));
    EXPECT_FALSE(APILevelSupport::DisableReplayRest(1));
    listed = shipped;
}

TEST_F(ProgressionTest, RepairCompletesTheRestaurantsBeforeTheFurthestBegun) {
    DataManager::SetLevelStage(4, 3, 1);
    DataManager::SetLevelStage(4, 8, 2);
    DataManager::SetRestaurantLevels(4, 3);
    Map::GetMaxMapPlay();
    EXPECT_EQ(Map::GetListRestUnlocked(), (std::vector{1, 4}));
    EXPECT_EQ(Map::GetKeyClaimGiftUnlockRest(1), 1);
    EXPECT_EQ(Map::GetStarInRest(1), 20);
    EXPECT_EQ(Map::GetCurrentKeyRest(4), 3);
    // The levels still to play there are stored as never won, and a stage won ahead of them stays.
    EXPECT_TRUE(DataManager::GetDataRes(4)->dataLevelStage->HasKey("4"));
    EXPECT_EQ(DataManager::GetLevelStage(4, 4), 0);
    EXPECT_EQ(DataManager::GetLevelStage(4, 8), 2);
}

TEST_F(ProgressionTest, KeysAreRecountedFromTheWonKeyTiersOnlyOnce) {
    const ItemMapConfigure shipped = Map::ListItemMap[0];
    Map::ListItemMap[0].recheck_require_key = 1;
    WinUpTo(3);
    DataManager::SetRestaurantKeys(1, 9);
    Map::RecheckAllRestKey();
    EXPECT_EQ(Map::GetCurrentKeyRest(1), 3);
    DataManager::SetRestaurantKeys(1, 9);
    Map::RecheckAllRestKey();
    EXPECT_EQ(Map::GetCurrentKeyRest(1), 9);

    // The repair after a download only ever adds the keys that are missing.
    Map::FixDataKeyAndStage(1);
    EXPECT_EQ(Map::GetCurrentKeyRest(1), 9);
    DataManager::SetRestaurantKeys(1, 1);
    Map::FixDataKeyAndStage(1);
    EXPECT_EQ(Map::GetCurrentKeyRest(1), 3);
    Map::ListItemMap[0] = shipped;
}

TEST_F(ProgressionTest, TheUpgradePopupComesOnceForEachMatchingEntryInTurn) {
    std::vector<LevelConfigure>& entries = GameConfigManager::Instance()->tableGlobal->showUpgradePopup;
    const std::vector<LevelConfigure> shipped = entries;
    entries = {{1, 4, 1}, {1, 3, 1}, {1, 3, 1}};
    Gameplay::GameplayManager::CurrentRestaurant = 1;
    WinUpTo(3);
    ASSERT_TRUE(Map::CheckShowPopupUpgrade());
    EXPECT_EQ(Map::countShowUpgrade, 1);
    Map::CountShowUpgradePopup();
    ASSERT_TRUE(Map::CheckShowPopupUpgrade());
    EXPECT_EQ(Map::countShowUpgrade, 2);
    Map::CountShowUpgradePopup();
    EXPECT_FALSE(Map::CheckShowPopupUpgrade());
    EXPECT_EQ(DataManager::GetDataModel().tutorial->GetInt("upg_count_1"), 1);
    entries = shipped;
}

TEST_F(ProgressionTest, PathShowsStarsKeysAndWhatIsStillLocked) {
    WinUpTo(2, 2);
    UISelectLevel& path = ShowPath();
    EXPECT_EQ(TextOf("txtNextLevel"), "3-1");
    EXPECT_EQ(TextOf("txtKeyRequire"), "2/5");
    EXPECT_EQ(CountIf(path.GetLevelItemByLevelIndex(1)->listStar, [](Ref<Image> star) { return star->IsActiveSelf(); }),
              2);
    EXPECT_TRUE(path.GetLevelItemByLevelIndex(3)->bgChoose->IsActiveInTree());
    EXPECT_TRUE(path.GetLevelItemByLevelIndex(6)->groupIconLock->IsActiveInTree());

    // A closed level hands its own chest kind to the path, which the lock notice reads.
    path.SetChestType(ChestType::Special);
    TapAt(ScreenCenter(path.GetLevelItemByLevelIndex(5)->node()));
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UILevelLock));
    EXPECT_EQ(path.chestType, ChestType::Normal);
}

// By the map's check, a tap on the key box, and the tutorial's unlock button. Only the map's check unlocks the next
// restaurant itself; after the other two, the list's entry does when it is pressed. The first two lead to the list at
// the next restaurant, only the map's check with its highlight, and only they owe the next restaurant its opening gift.
struct Claim {
    const char* name;
    void (*claim)(UISelectLevel&);
    bool unlocksNext;
    bool leadsToList;
    bool offersOpeningGift;
};

// Names the case by its claim, so that its name stays the same from one build to the next.
void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

class LastChestTest : public ProgressionTest, public testing::WithParamInterface<Claim> {};

TEST_P(LastChestTest, PaysOnceBeforeTheShowAndUnlocksTheNextRestaurantByTheMapsCheckOnly) {
    WinUpTo(20);
    UISelectLevel& path = ShowPath();
    const int gemsBefore = DataManager::GetDataCurrency()->Gems();
    const GameRewards chest = Map::GetRewardLastStage(1);
    const int gemsInChest = FindIf(chest.config, [](const GameRewardItem& item) { return item.IsGem(); })->quantity;

    GetParam().claim(path);
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), GetParam().unlocksNext ? 1 : 0);
    EXPECT_EQ(DataManager::GetDataRes(4)->NeedShowRewardOpen(), GetParam().offersOpeningGift ? 1 : 0);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gemsBefore + gemsInChest);
    EXPECT_FALSE(path.CheckClaimLastStage());
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }, 10));
    RunFor(1);
    Tap("btnClaim");
    RunFor(5);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gemsBefore + gemsInChest);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIMiniGame));
    const Ref<UINavigation> list = UINavigation::Instance();
    ASSERT_EQ(bool(list), GetParam().leadsToList);
    if (list) EXPECT_EQ(list->mapIdHightLight == 4, GetParam().unlocksNext);
}

INSTANTIATE_TEST_SUITE_P(
    EveryClaim, LastChestTest,
    testing::Values(Claim{"MapCheck", [](UISelectLevel& path) { path.CheckShowAnimGiftBox(true); }, true, true, true},
                    Claim{"KeyBox", [](UISelectLevel&) { Tap("btnGiftBox"); }, false, true, true},
                    Claim{"UnlockButton", [](UISelectLevel& path) { path.OnClickBtnUnlock(); }, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After the first restaurant's last chest the guide has its word and nothing more: no list opens, and the deli, open
// now, is the map's next page.
TEST_F(ProgressionTest, TheFirstRestaurantsLastChestEndsWithTheGuidesWordAlone) {
    TutorialMapManager::ListTutorial = GameConfigManager::Instance()->tableTutorialMap->datas;
    WinUpTo(20);
    UISelectLevel& path = ShowPath();
    path.CheckShowAnimGiftBox(true);
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), 1);
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }, 10));
    RunFor(1);
    Tap("btnClaim");
    RunFor(5);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UINavigation));
    TutorialMapManager& guide = *TutorialMapManager::Instance();
    ASSERT_TRUE(guide.IsShowingTut());
    EXPECT_EQ(guide.CurrentTutorial()->key_tut, "finish_minigame");
}

}  // namespace
