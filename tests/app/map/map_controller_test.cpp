/*
 * Enters the map with prepared saves and settings and checks which automatic windows open, what
 * they pay and how far their chain runs. The saved state has to be in place before EnterMap,
 * because entering is what normally starts the chain. A window holds the chain until it closes, so
 * the tests close or claim windows in the order they come, and they use log lines to tell which
 * links were reached. The remaining tests cover the rule for the update reward and the canvas
 * picked for each screen shape.
 */
#include "app/map/map_controller.h"
#include "app/map/map_context.h"
#include "data/config/game_config_manager.h"
#include "data/config/item_map_configure.h"
#include "data/config/level_configure.h"
#include "data/config/table_global.h"
#include "data/rewards/game_rewards.h"
#include "data/rewards/reward_type.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "harness/map_test.h"
#include "platform/device.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "server/login/data_login_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

// Logged by a link that comes after the stage chest and the daily bonus, so its presence shows
// that a run got past both, and its absence that something still holds the chain.
constexpr char kLateLink[] = "CanAutoPopupWorldTourEvent";

class AutoPopupTest : public MapTest {
protected:
    // Hands out the live table by reference, so an assignment in a test changes the settings that
    // the map itself reads.
    static TableGlobal& Settings() { return *GameConfigManager::Instance()->tableGlobal; }

    // Wins the first stage of the first restaurant with all its keys.
    static const LevelStage& FinishFirstStage() {
        // The level and key counts come from the configuration, so the stage stays exactly
        // finished when its numbers are changed there.
        const LevelStage& stage = APIItemMapSupport::GetItemMapConfigure(1)->unlock_data.at(0);
        for (int level = 1; level <= stage.level; ++level) DataManager::SetLevelStage(1, level, 3);
        DataManager::SetRestaurantLevels(1, stage.level);
        DataManager::SetRestaurantKeys(1, stage.num_key);
        return stage;
    }
    static int GemsIn(const GameRewards& reward) {
        const GameRewardItem* gems = GameUtils::FindGameRewardItem(reward.config, REWARD_TYPE::GEM);
        return gems ? gems->quantity : 0;
    }
};

TEST_F(AutoPopupTest, WithNothingDueTheChainRunsThroughUnlessTheWinScreenWillRunIt) {
    // With the flag set, entering marks the chain as called without running it, and uses the flag
    // up. The direct call below then runs it to the late link.
    MapController::IsBackFromRestaurantScene = true;
    EnterMap();
    EXPECT_FALSE(WasLogged("CanAutoPopLists"));
    EXPECT_TRUE(Map()->autoPopupListCalled && !MapController::IsBackFromRestaurantScene);

    Map()->CanAutoPopLists();
    EXPECT_TRUE(WasLogged(kLateLink));
    EXPECT_TRUE(PopupManager::Instance()->IsNoActivePopup());
}

TEST_F(AutoPopupTest, WindowsComeOneAtATimeAndTheBanEndsTheChain) {
    Settings().enable_server_error_popup = 1;
    Settings().unlock_server_error = LevelConfigure(1, 0, 0);
    DataLoginUtils::SetIsBanned(1);
    EnterMap();
    Settle();
    // Both windows are due, but the ban's button must be missing while the first one is open.
    EXPECT_TRUE(Shows("UIServerError2") && !Shows("btnYes"));
    Tap("btnClose");
    RunFor(1);
    EXPECT_EQ(TextOf("txtTitle"), "Account Suspended");
    EXPECT_FALSE(Shows("btnMenu")) << "the panels stay out between two windows";

    Tap("btnYes");
    Settle();
    if (!GameUtils::HasInternet()) Tap("btnYes");
    Settle();
    EXPECT_EQ(TextOf("txtTitle"), "Account Suspended");
    EXPECT_FALSE(WasLogged("CanAutoPopNavigation"));
}

TEST_F(AutoPopupTest, AStageChestPaysOnceAndOpensTheNextLevels) {
    const LevelStage& stage = FinishFirstStage();
    // A stage without gems would make the later comparisons hold even if nothing were paid.
    ASSERT_GT(GemsIn(stage.reward), 0);
    // Worked out before the map is entered, because entering already pays the reward.
    const int expected = Gems() + GemsIn(stage.reward);
    EnterMap();
    ClaimGift();
    EXPECT_FALSE(WasLogged(kLateLink));
    // The stage's levels make the day's bonus due, which the chain opens after the chest.
    ClaimDailyBonus();
    ASSERT_TRUE(RunUntil([] { return WasLogged(kLateLink); }));
    EXPECT_EQ(Gems(), expected);
    EXPECT_EQ(TextOf("txtGem"), std::to_string(expected));
    EXPECT_GT(UISelectLevel::Instance()->NumLevelShow, stage.level);
    EXPECT_FALSE(Hud()->touchMask->IsActiveSelf());
}

TEST_F(AutoPopupTest, LeavingWhileTheStageChestFliesKeepsItsReward) {
    const LevelStage& stage = FinishFirstStage();
    const int expected = Gems() + GemsIn(stage.reward);
    EnterMap();
    // The claim and the gems are both stored as soon as the map is entered, before the chest's
    // flight has run. Leaving in the middle therefore loses nothing, and the second visit must
    // neither pay again nor leave the static gift box flag set.
    EXPECT_TRUE(APILevelSupport::StageIsClaimGift(1, stage.level));
    EXPECT_EQ(Gems(), expected);

    EnterMap();
    RunFor(5);
    EXPECT_EQ(Gems(), expected);
    EXPECT_FALSE(APIItemMapSupport::isShowingGiftBox);
}

TEST_F(AutoPopupTest, PagingToANewRestaurantCelebratesItAndHoldsOtherRunsBack) {
    Unlock(4);
    DataManager::GetDataRes(4)->SetNeedShowRewardOpen(1);
    // The map opens on restaurant 1 although 4 has a celebration pending, so that only paging
    // there can start it.
    DataUtils::SetInt("latest_played_restaurant", 1);
    EnterMap();
    Tap("btnNext");
    RunFor(0.3f);
    EXPECT_FALSE(Map()->isPlayAnimUnlockRest);
    RunFor(0.4f);
    EXPECT_TRUE(Map()->isPlayAnimUnlockRest && Hud()->IsHideCanvas && Hud()->touchMask->IsActiveSelf());

    // The call returns the link as a function, which is run at once. During the celebration it
    // must not pass control on, so its continuation is a failure.
    Map()->CanAutoPopupRewardOpenRest([] { ADD_FAILURE() << "the chain went on"; })();
    ASSERT_TRUE(RunUntil([] { return !Map()->isPlayAnimUnlockRest; }));
    EXPECT_FALSE(Hud()->touchMask->IsActiveSelf());
}

// A due window that cannot be loaded never closes, so the rest of that run is dropped; the next run starts afresh.
TEST_F(AutoPopupTest, ADueWindowThatCannotBeLoadedDropsTheRestOfTheRun) {
    EnterMap();
    int went = 0;
    MapContext::OpenIf(true, "Prefabs/UI/Map/UINoSuchWindow", [&went] { ++went; });
    EXPECT_FALSE(MapContext::OpenThen("Prefabs/UI/Map/UINoSuchWindow", [&went] { ++went; }));
    RunFor(1);
    EXPECT_EQ(went, 0);
    // A window that is not due passes control on within the call, so the count rises without any
    // time being run.
    MapContext::OpenIf(false, "Prefabs/UI/Map/UINoSuchWindow", [&went] { ++went; });
    EXPECT_EQ(went, 1);
}

TEST_F(AutoPopupTest, OnlyAPlayerFromAnOlderVersionGetsTheUpdateRewardAndOnlyOnce) {
    platform::Device::Get().Info().appVersion = "1.3.0";
    struct Case {
        const char *started, *settled, *claimedHere;
        bool due;
    };
    // With the app at 1.3.0, a start at 1.1.0 and both marks at 1.2.0 is due, since all three are
    // older. Either mark at 1.3.0 blocks the reward, and so does a start at 1.3.0 or an empty one.
    for (const Case& c :
         {Case{"1.2.0", "", "", true}, Case{"1.1.0", "1.2.0", "1.2.0", true}, Case{"", "", "", false},
          Case{"1.3.0", "", "", false}, Case{"1.2.0", "1.3.0", "", false}, Case{"1.2.0", "", "1.3.0", false}}) {
        DataManager::GetDataCurrency()->SetString("start_version", c.started);
        MapContext::CommonFlags().SetString("URVer", c.settled);
        DataUtils::SetString("update_reward_version", c.claimedHere);
        EXPECT_EQ(MapController::CheckOpenPopupUpdateReward(), c.due) << c.started << "/" << c.settled;
    }

    // The last case left URVer empty, so finding 1.3.0 there afterwards shows that this call wrote
    // it.
    MapController::CanOpenPopupUpdateReward({})();
    EXPECT_EQ(MapContext::CommonFlags().GetString("URVer"), "1.3.0") << "before the gate it only settles the version";
}

TEST_F(AutoPopupTest, EachScreenShapeGetsItsCanvas) {
    // The height is 1000, so the widths stand for ratios of 1.62, 1.5, 2.0 and 1.78. The choice
    // does not simply follow the width: 1.62 and 2.0 share a canvas, while 1.78 between them gets
    // the plain one.
    const std::pair<int, const char*> shapes[] = {
        {1620, "UICanvasMapIphoneX"}, {1500, "UICanvasMapIpad"}, {2000, "UICanvasMapIphoneX"}, {1780, "UICanvasMap"}};
    for (const auto& [width, canvas] : shapes) {
        Screen::SetSize(width, 1000);
        EnterMap();
        EXPECT_EQ(Hud()->Name(), canvas);
    }
    // The screen is still 1780 wide from the last shape, so it is the plain canvas that the design
    // test replaces.
    Settings().ab_test_desgin_star_gift = 1;
    EnterMap();
    EXPECT_EQ(Hud()->Name(), "UICanvasMapAB");
}

}  // namespace
