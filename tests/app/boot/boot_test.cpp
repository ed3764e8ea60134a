/*
 * Drives the boot through its real scenes with the network off and checks the order and the timing
 * of what a player meets. Apart from the last test, each one makes a new or a returning player
 * with Boot, then steps frames until an analytics event, a scene or a flag turns up. The recorded
 * event names and their game times serve as the trace of the boot, and the progress bar is read
 * beside them to see how long it stood full.
 */
#include "app/boot/boot_test.h"

#include "app/loading/scene_loading_handle.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/files/file_service.h"
#include "data/config/game_config_manager.h"
#include "engine/net/network.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

using Gameplay::GameplayManager;

namespace {

// Times are read inside a condition that is looked at frame by frame, so a measured span can miss
// the real one by a frame. The bounds below give way by that much.
constexpr double kFrame = 1.0 / 60;
constexpr double kPauseWhenFull = GameStartPoint::WAIT_SECONDS_WHEN_FULL;

// Ends at the last event that both kinds of player share. The new player's test appends the bundle
// and gameplay events to it.
const std::vector<std::string> kOfflineRoad = {"Game_Loading_Start",
                                               "Initialize_Firebase",
                                               "Initialize_Firebase_Complete",
                                               "Fetch_Data_Firebase",
                                               "Fetch_Data_Firebase_Complete",
                                               "Load_Starter_Config",
                                               "Load_Config_Start",
                                               "Load_Config_End",
                                               "Game_Loading_Complete"};

// Whether the names come in this order among the others.
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    // The search resumes where the last match ended, so other names may lie between: A, B is found
    // in A, X, B, but not in B, A, where nothing follows the A.
    auto next = names.begin();
    for (const std::string& name : wanted) {
        next = std::find(next, names.end(), name);
        if (next == names.end()) return false;
        // Stepping past the match keeps one event from standing for two equal wanted names.
        ++next;
    }
    return true;
}

}  // namespace

TEST_F(BootTest, ANewPlayerGoesStraightIntoTheFirstLevelsTutorial) {
    Boot(Player::New);
    ASSERT_TRUE(GameStartPoint::Instance()->IsFirstTimeUser);
    const double fullAt = RunUntilEvent("Load_Gameplay_End");
    const double releasedAt = analytics.TimeOf("Load_Gameplay_End");
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SCENE_BLANK);
    // The host scene waits for the last run of the bar, then a second more.
    EXPECT_GE(releasedAt - fullAt, kPauseWhenFull + 1 - kFrame);

    // The two waits bracket the start of play: 0.6 s is short of the 0.7 s delay, and 0.8 s in all
    // is past it.
    RunFor(0.6f);
    EXPECT_FALSE(GameplayManager::LevelStarted) << "play starts 0.7 s after the scene";
    RunFor(0.2f);
    EXPECT_TRUE(GameplayManager::LevelStarted);
    EXPECT_TRUE(Gameplay::TutorialManager::HasTutorial());
    EXPECT_FALSE(GameStartPoint::Instance()->IsFirstTimeUser);

    std::vector<std::string> road = kOfflineRoad;
    road.insert(road.end(), {"Load_Bundle_Start", "Load_Gameplay_Start", "Load_Gameplay_End"});
    EXPECT_TRUE(InOrder(analytics.Names(), road));
    EXPECT_EQ(analytics.Count("GameUpdateProcessor_Start"), 0) << "offline, nothing is downloaded";
}

TEST_F(BootTest, AReturningPlayerSeesTheMapOnlyOnceTheBarHasStoodFull) {
    Boot(Player::Returning);
    ASSERT_FALSE(GameStartPoint::Instance()->IsFirstTimeUser);
    RunUntilEvent("Game_Loading_Complete");
    double fullAt = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Keeps the first full moment only; -1 means that the bar has not been seen full yet.
            if (fullAt < 0 && Bar() >= 1) fullAt = Clock::Time();
            return Scenes::ActiveName() == SceneName::SCENE_MAP;
        },
        30));
    EXPECT_GE(Clock::Time() - fullAt, kPauseWhenFull - kFrame);
    EXPECT_TRUE(InOrder(analytics.Names(), kOfflineRoad));
    EXPECT_EQ(analytics.Count("Load_Gameplay_Start"), 0);
}

TEST_F(BootTest, AStepThatIsReadyBeforeTheBarWaitsUntilItHasStoodFull) {
    Boot(Player::Returning);
    // The analytics answer at once, while the first run has only begun: the bar then fills at full speed.
    const double fullAt = RunUntilEvent("Fetch_Data_Firebase");
    const double fetchAt = analytics.TimeOf("Fetch_Data_Firebase");
    const double readyAt = analytics.TimeOf("Initialize_Firebase_Complete");
    // The bar runs from 0 to 1, so even from empty it needs at most 1 / EXTRA_SPEED_LOADING
    // seconds at full speed.
    EXPECT_LE(fullAt - readyAt, 1 / GameStartPoint::EXTRA_SPEED_LOADING + kFrame);
    // Checked from both sides: the next step may start neither before the pause is over nor
    // noticeably after it, with a frame of slack at each end.
    EXPECT_NEAR(fetchAt - fullAt, kPauseWhenFull, 2 * kFrame);
}

TEST_F(BootTest, ASaveChoiceOnTheLoadingSceneStillLeadsIntoTheFirstLevelOnce) {
    Boot(Player::New);
    RunUntilEvent("Game_Loading_Complete");
    // What the choice of a save does when it is settled on the loading scene.
    SceneLoadingHandle::Instance()->LoadToSceneMap(true);
    ASSERT_TRUE(RunUntil([] { return GameplayManager::LevelStarted; }, 30));
    // Three more seconds give a second entry into the level time to show up in the count below.
    RunFor(3);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SCENE_BLANK);
    EXPECT_EQ(analytics.Count("Load_Gameplay_End"), 1);
    EXPECT_TRUE(WasLogged("scene not ready"));
}

class MalformedLinkBootTest : public BootTest {
protected:
    // The managers start in the base constructor, so the link must be handed over here; a test
    // body would come too late.
    MalformedLinkBootTest() : BootTest({.offline = true, .deepLink = "velmora://open/evt_ct"}) {}
};

TEST_F(MalformedLinkBootTest, AMalformedLaunchLinkIsIgnored) {
    Boot(Player::Returning);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneName::SCENE_MAP; }, 60));
    const Ref<GameManager> hub = GameManager::Instance();
    EXPECT_EQ(hub->deeplinkURL, "velmora://open/evt_ct");
    EXPECT_EQ(hub->deepLinkAction, DEEP_LINK_ACTION::NONE);
}

// A tool may load the map before the boot has read the game data: the map waits for the data instead of failing.
TEST_F(BootTest, TheMapLoadedBeforeTheGameDataWaitsForIt) {
    Scenes::Load(SceneName::SCENE_MAP);
    RunFrames(3);
    ASSERT_EQ(Scenes::ActiveName(), SceneName::SCENE_MAP);
    EXPECT_FALSE(Shows("UICanvasMap"));

    // By hand, in the order used here: file metas, then the tables, then the common bundles, whose
    // callback reports the end.
    FileService::Instance()->LoadInBuildFileMetas();
    GameConfigManager::Instance()->Init();
    bool loaded = false;
    AssetBundleLoader::Instance()->LoadAllAssetCommon([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_TRUE(RunUntil([] { return Shows("UICanvasMap"); }, 5));
}
