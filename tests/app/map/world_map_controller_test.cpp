#include "app/map/world_map_controller.h"

#include "app/map/map_context.h"
#include "app/map/scroll_snap_rect.h"
#include "app/map/world_map_prefab_item.h"
#include "data/records/data_upgrade.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/input/swipe.h"
#include "harness/fake_services.h"
#include "harness/map_test.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/goal/level_goal_controller.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "upgrades/rules/upgrade_utils.h"

namespace {

class MapPagerTest : public MapTest {
protected:
    MapPagerTest() {
        WorldMapController::onMapChangeEvent.Add([this](int restId) { changes.push_back(restId); });
    }
    static void Swipe(float distance, float seconds) {
        const float from = distance < 0 ? 1250 : 100;
        Drag({from, 620}, {from + distance, 620}, seconds);
        RunFor(1.5f);
    }
    static bool IsOnPageOf(int restId) {
        Node* page = drive::FindShowing(Format("PrefabMap{}/page", restId));
        return page && std::abs(ScreenCenter(*page).x - 960) < 1 && MapContext::Restaurant() == restId;
    }

    std::vector<int> changes;
};

TEST_F(MapPagerTest, AStoredRestaurantThatIsNotOnTheMapGivesWayToTheNewestPlayable) {
    Unlock(4);
    DataUtils::SetInt("latest_played_restaurant", 77);
    EnterMap();
    EXPECT_TRUE(IsOnPageOf(4));
    EXPECT_EQ(DataUtils::GetInt("latest_played_restaurant"), 4);
}

TEST_F(MapPagerTest, AQuickSwipeTurnsThePageAndASlowOneSettlesOnTheNearest) {
    Unlock(4);
    DataUtils::SetInt("latest_played_restaurant", 1);
    EnterMap();
    Swipe(-300, 0.6f);
    EXPECT_TRUE(IsOnPageOf(1));
    Swipe(-300, 0.2f);
    EXPECT_TRUE(IsOnPageOf(4));
    EXPECT_EQ(DataUtils::GetInt("latest_played_restaurant"), 1) << "only a jump is remembered";
    Swipe(1150, 0.8f);
    EXPECT_TRUE(IsOnPageOf(1));
    EXPECT_EQ(changes, (std::vector{1, 4, 1}));
}

// The map stays where the drag left it, and the restaurant does not change, until a drag ends nearer a playable page.
TEST_F(MapPagerTest, ASwipeTowardsALockedRestaurantLeavesTheMapWhereTheDragLeftIt) {
    EnterMap();
    Node& page = *drive::FindShowing("PrefabMap1/page");
    // A quick swipe turns towards the locked page, and a slow one ends nearer it than the open one.
    for (const auto& [distance, seconds] : {std::pair{-500.f, 0.2f}, std::pair{-600.f, 0.8f}}) {
        const float left = ScreenCenter(page).x;
        Swipe(distance, seconds);
        EXPECT_NEAR(ScreenCenter(page).x, left + distance, 60) << seconds << " s";
        EXPECT_EQ(MapContext::Restaurant(), 1);
    }
    Swipe(700, 0.8f);
    EXPECT_TRUE(IsOnPageOf(1));
    EXPECT_EQ(changes, std::vector{1});
}

// A jump makes no playability test and keeps to the pages there are.
TEST_F(MapPagerTest, AJumpGoesToAnyPageWithinTheMap) {
    EnterMap();
    ScrollSnapRect& pager = *WorldMapController::Instance()->_scrollSnapRect;
    pager.SetPage(1);
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(MapContext::Restaurant(), APIItemMapSupport::ListIdMap[1]) << "a locked page is still jumped to";
    pager.SetPage(-3);
    EXPECT_EQ(pager.CurrentPage(), 0);
    pager.SetPage(Count(APIItemMapSupport::ListIdMap) + 5);
    EXPECT_EQ(pager.CurrentPage(), Count(APIItemMapSupport::ListIdMap) - 1);
    pager.SetPage(Count(APIItemMapSupport::ListIdMap) - 1);
    EXPECT_EQ(changes, (std::vector{1, APIItemMapSupport::ListIdMap[1], APIItemMapSupport::ListIdMap.front(),
                                    APIItemMapSupport::ListIdMap.back()}));
}

TEST_F(MapPagerTest, TheArrowsJumpToANewPageAndGlideToAKnownOne) {
    Unlock(4);
    DataUtils::SetInt("latest_played_restaurant", 1);
    DataManager::GetDataRes(4)->SetCoins(345);
    EnterMap();
    EXPECT_FALSE(Shows("btnPrevious"));
    Tap("btnNext");
    EXPECT_TRUE(IsOnPageOf(4));
    EXPECT_EQ(TextOf("txtCoin"), "345");
    Tap("btnPrevious");
    EXPECT_EQ(MapContext::Restaurant(), 4);
    RunFor(1.5f);
    EXPECT_TRUE(IsOnPageOf(1));
}

TEST_F(MapPagerTest, EveryRestaurantHasAPage) {
    for (const int restId : APIItemMapSupport::ListIdMap) {
        const Ref<Node> page = Templates::Instantiate(Format("Maps/PrefabMap{}", restId), Stage());
        bool finished = false;
        ASSERT_TRUE(page->GetComponent<WorldMapPrefabItem>()->PlayAnimUnlock([&] { finished = true; }));
        EXPECT_TRUE(RunUntil([&] { return finished; }));
    }
}

// The café's cup is upgraded to a rank that the deli's cup has no look for, so the deli's kitchen cannot be set up
// with the café's upgrades. The page turns under the deli's goal window, and its Play is pressed before or after the
// page settles on the café.
TEST_F(MapPagerTest, ALevelIsPlayedInTheRestaurantItWasChosenInWhileThePageTurnsAway) {
    using Gameplay::GameplayManager;
    constexpr int kCafeDrinkMachine = 8;  // The cup follows its upgrades.
    DataManager::GetDataRes(1)->dataUpgrade->SetData(
        {.id = kCafeDrinkMachine, .lvl = 3, .eff = 1, .effgp = 1, .claimdv = 1, .forcedv = 1});
    for (const float beforePlay : {0.f, 1.5f}) {
        SCOPED_TRACE(Format("Play {} s after the page began to turn", beforePlay));
        RunScript("level 4 5 1");
        GameplayManager::Instance()->OnLostHeartPopupButtonPressed_OK();
        ASSERT_TRUE(RunUntil([] { return Shows("btnPrevious"); }));
        // The café's flavor pack and the special offer, the day's bonus claimed (on the first visit: it pays once a
        // day), the login advice and the deli's welcome pack.
        RunScript("wait 1\ntry tap btnClose\nwait 1\ntry tap btnClose\nwait 1");
        if (beforePlay == 0.f) ClaimDailyBonus();
        RunScript("wait 1\ntry tap btnClose\nwait 1\ntry tap btnClose\nwait 1");
        ASSERT_TRUE(IsOnPageOf(4));

        Tap("btnNextLevel");
        Settle();
        WorldMapController::Instance()->ScrollPreviousWorldMap();
        RunFor(beforePlay);
        Tap("btnPlay");
        ASSERT_TRUE(RunUntil([] { return Shows("pauseButton") && GameplayManager::LevelStarted; }, 15));
        EXPECT_EQ(GameplayManager::CurrentRestaurant, 4);
        EXPECT_EQ(Gameplay::RestaurantController::Instance()->Restaurant, 4);
        EXPECT_EQ(GameplayManager::CurrentLevel, 5);
        EXPECT_EQ(Gameplay::RestaurantController::Instance()->GetHierachyItem("Cup").GetPart(0)->State(), "empty");
    }
}

// The page turns to the café under the deli's goal window: what the window counts and reports stays the deli's.
TEST_F(MapPagerTest, TheGoalWindowKeepsToItsRestaurantWhileThePageTurnsAway) {
    using Gameplay::GameplayManager;
    FirebaseController::Instance()->Initialize(nullptr);
    auto& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    RunScript("level 4 5 1");
    GameplayManager::Instance()->OnLostHeartPopupButtonPressed_OK();
    ASSERT_TRUE(RunUntil([] { return Shows("btnPrevious"); }));
    // The café's flavor pack and the special offer, the day's bonus claimed, the login advice and the deli's welcome
    // pack.
    RunScript("wait 1\ntry tap btnClose\nwait 1\ntry tap btnClose\nwait 1");
    ClaimDailyBonus();
    RunScript("wait 1\ntry tap btnClose\nwait 1\ntry tap btnClose\nwait 1");
    Tap("btnNextLevel");
    Settle();
    const Ref<LevelGoalController> goal = LevelGoalController::Instance();
    ASSERT_TRUE(goal);
    const int level = goal->levelId;
    const int deliMissing = UpgradeUtils::CanShowRedDotNewLogic(4, level, goal->tier);
    ASSERT_NE(deliMissing, UpgradeUtils::CanShowRedDotNewLogic(1, level, goal->tier)) << "the two would look alike";

    WorldMapController::Instance()->ScrollPreviousWorldMap();
    RunFor(1.5f);
    ASSERT_EQ(GameplayManager::CurrentRestaurant, 1);
    EventManager::onUpgradeRedDot.Raise();
    EXPECT_EQ(goal->redUpgradeNote->IsActiveSelf(), deliMissing >= 1);
    if (deliMissing >= 1) EXPECT_EQ(TextOf("txtRedDotUpgrade"), Format("{}", deliMissing));

    Tap("btnPlay");
    ASSERT_TRUE(RunUntil([&] { return analytics.Count("MapClickPlayLevelNew") == 1; }, 5));
    const auto report = analytics.Last("MapClickPlayLevelNew");
    EXPECT_EQ(report.at("current_lvl"), GameAnalyticManager::GetTrackLvlFormat(level, 1, 4));
    EXPECT_EQ(report.at("level"), GameAnalyticManager::GetLevelFormat(4, 1, level));
    ASSERT_TRUE(RunUntil([] { return Shows("pauseButton") && GameplayManager::LevelStarted; }, 15));
}

}  // namespace
